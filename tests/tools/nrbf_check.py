#!/usr/bin/python3
"""Reads binary object-graph files from the published record format on its own.

Every record and every byte of each file is parsed; all object references must
resolve, every class record a ClassWithId points at must come first, and the
library shapes of lists and dictionaries are checked.  For each file that
reads the root object's class name is printed; anything that cannot be read
ends the run with a message and exit status 1.

Usage: nrbf_check.py FILE...
"""

import struct
import sys

# Record types.
HEADER = 0
CLASS_WITH_ID = 1
SYSTEM_CLASS_WITH_MEMBERS = 2
CLASS_WITH_MEMBERS = 3
SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4
CLASS_WITH_MEMBERS_AND_TYPES = 5
OBJECT_STRING = 6
BINARY_ARRAY = 7
MEMBER_PRIMITIVE_TYPED = 8
MEMBER_REFERENCE = 9
OBJECT_NULL = 10
MESSAGE_END = 11
BINARY_LIBRARY = 12
OBJECT_NULL_MULTIPLE_256 = 13
OBJECT_NULL_MULTIPLE = 14
ARRAY_SINGLE_PRIMITIVE = 15
ARRAY_SINGLE_OBJECT = 16
ARRAY_SINGLE_STRING = 17

CLASS_RECORDS = (
    CLASS_WITH_ID,
    SYSTEM_CLASS_WITH_MEMBERS,
    CLASS_WITH_MEMBERS,
    SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES,
    CLASS_WITH_MEMBERS_AND_TYPES,
)
ARRAY_RECORDS = (
    BINARY_ARRAY,
    ARRAY_SINGLE_PRIMITIVE,
    ARRAY_SINGLE_OBJECT,
    ARRAY_SINGLE_STRING,
)
NULL_RECORDS = (OBJECT_NULL, OBJECT_NULL_MULTIPLE_256, OBJECT_NULL_MULTIPLE)

# Binary (member) types.
BT_PRIMITIVE = 0
BT_STRING = 1
BT_OBJECT = 2
BT_SYSTEM_CLASS = 3
BT_CLASS = 4
BT_OBJECT_ARRAY = 5
BT_STRING_ARRAY = 6
BT_PRIMITIVE_ARRAY = 7

# Primitive types: name and fixed size (None: read specially).
PRIMITIVES = {
    1: ("Boolean", 1),
    2: ("Byte", 1),
    3: ("Char", None),
    5: ("Decimal", None),
    6: ("Double", 8),
    7: ("Int16", 2),
    8: ("Int32", 4),
    9: ("Int64", 8),
    10: ("SByte", 1),
    11: ("Single", 4),
    12: ("TimeSpan", 8),
    13: ("DateTime", 8),
    14: ("UInt16", 2),
    15: ("UInt32", 4),
    16: ("UInt64", 8),
}
PRIMITIVE_FORMATS = {
    2: "<B", 6: "<d", 7: "<h", 8: "<i", 9: "<q", 10: "<b", 11: "<f",
    12: "<q", 13: "<Q", 14: "<H", 15: "<I", 16: "<Q",
}

# Array shapes of BinaryArray.
ARRAY_SINGLE = 0
ARRAY_JAGGED = 1
ARRAY_RECTANGULAR = 2
ARRAY_SINGLE_OFFSET = 3
ARRAY_JAGGED_OFFSET = 4
ARRAY_RECTANGULAR_OFFSET = 5

MAX_DEPTH = 200
MAX_ELEMENTS = 1 << 24


class Unreadable(Exception):
    pass


class Ref:
    """A MemberReference, resolved once the whole stream is read."""

    def __init__(self, target, at):
        self.target = target
        self.at = at
        self.binary = BT_OBJECT  # the binary type of the place it stands in


class Null:
    pass


NULL = Null()


class ClassMeta:
    def __init__(self, name, members, types, infos, library):
        self.name = name
        self.members = members
        self.types = types  # None for records without member types
        self.infos = infos
        self.library = library


class Obj:
    def __init__(self, object_id, meta):
        self.object_id = object_id
        self.meta = meta
        self.values = {}


class Arr:
    def __init__(self, object_id, kind, lengths):
        self.object_id = object_id
        self.kind = kind
        self.lengths = lengths
        self.items = []


class Str:
    def __init__(self, object_id, value):
        self.object_id = object_id
        self.value = value


class Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0
        self.libraries = {}
        self.classes = {}  # object id of a class record -> ClassMeta
        self.objects = {}  # object id -> Obj / Arr / Str
        self.refs = []
        self.records = 0
        self.depth = 0

    # --- raw values ---------------------------------------------------

    def fail(self, message, at=None):
        raise Unreadable("offset %d: %s" % (self.pos if at is None else at, message))

    def take(self, count):
        if count < 0 or self.pos + count > len(self.data):
            self.fail("%d bytes wanted, %d left" % (count, len(self.data) - self.pos))
        chunk = self.data[self.pos:self.pos + count]
        self.pos += count
        return chunk

    def byte(self):
        return self.take(1)[0]

    def int32(self):
        return struct.unpack("<i", self.take(4))[0]

    def count(self, what):
        at = self.pos
        value = self.int32()
        if value < 0:
            self.fail("negative %s %d" % (what, value), at)
        return value

    def string(self):
        at = self.pos
        length = 0
        shift = 0
        for index in range(5):
            part = self.byte()
            if index == 4 and part > 0x07:
                self.fail("string length prefix out of range", at)
            length |= (part & 0x7F) << shift
            shift += 7
            if not part & 0x80:
                break
        else:
            self.fail("string length prefix longer than five bytes", at)
        raw = self.take(length)
        try:
            return raw.decode("utf-8")
        except UnicodeDecodeError as error:
            self.fail("string is not UTF-8 (%s)" % error, at)

    def primitive(self, kind):
        at = self.pos
        if kind not in PRIMITIVES:
            self.fail("unknown primitive type %d" % kind)
        if kind == 1:
            value = self.byte()
            if value > 1:
                self.fail("boolean byte %d" % value, at)
            return bool(value)
        if kind == 3:
            first = self.data[self.pos] if self.pos < len(self.data) else 0
            size = 1 if first < 0x80 else 2 if first < 0xE0 else 3 if first < 0xF0 else 4
            raw = self.take(size)
            try:
                decoded = raw.decode("utf-8")
            except UnicodeDecodeError:
                self.fail("char is not one UTF-8 character", at)
            return decoded
        if kind == 5:
            text = self.string()
            try:
                float(text)
            except ValueError:
                self.fail("decimal %r is not a number" % text, at)
            return text
        return struct.unpack(PRIMITIVE_FORMATS[kind], self.take(PRIMITIVES[kind][1]))[0]

    def primitive_kind(self, allow_string=False):
        at = self.pos
        kind = self.byte()
        if kind not in PRIMITIVES and not (allow_string and kind == 18):
            self.fail("primitive type %d is not valid here" % kind, at)
        return kind

    # --- records --------------------------------------------------------

    def define(self, object_id, thing, at):
        if object_id == 0:
            self.fail("object id 0", at)
        if object_id in self.objects:
            self.fail("object id %d defined twice" % object_id, at)
        self.objects[object_id] = thing

    def library_id(self, at):
        library = self.int32()
        if library not in self.libraries:
            self.fail("library id %d has no earlier library record" % library, at)
        return library

    def class_info(self):
        at = self.pos
        object_id = self.int32()
        name = self.string()
        members = [self.string() for _ in range(self.count("member count"))]
        if len(set(members)) != len(members):
            self.fail("class %s names a member twice" % name, at)
        return object_id, name, members

    def member_types(self, count):
        types = list(self.take(count))
        infos = []
        for kind in types:
            at = self.pos
            if kind == BT_PRIMITIVE or kind == BT_PRIMITIVE_ARRAY:
                infos.append(self.primitive_kind())
            elif kind == BT_SYSTEM_CLASS:
                infos.append(self.string())
            elif kind == BT_CLASS:
                name = self.string()
                infos.append((name, self.library_id(at)))
            elif kind in (BT_STRING, BT_OBJECT, BT_OBJECT_ARRAY, BT_STRING_ARRAY):
                infos.append(None)
            else:
                self.fail("unknown binary type %d" % kind, at)
        return types, infos

    def record(self, allow_library=True):
        """Reads one record; library records before it are taken in."""
        while True:
            at = self.pos
            kind = self.byte()
            self.records += 1
            if kind == BINARY_LIBRARY and allow_library:
                library = self.int32()
                name = self.string()
                if library in self.libraries:
                    self.fail("library id %d defined twice" % library, at)
                self.libraries[library] = name
                continue
            return kind, at

    def value(self, kind, at):
        """The body of a record in a value position, after its type byte."""
        self.depth += 1
        if self.depth > MAX_DEPTH:
            self.fail("nesting deeper than %d" % MAX_DEPTH, at)
        try:
            return self.value_body(kind, at)
        finally:
            self.depth -= 1

    def value_body(self, kind, at):
        if kind == OBJECT_NULL:
            return NULL
        if kind == MEMBER_REFERENCE:
            ref = Ref(self.int32(), at)
            self.refs.append(ref)
            return ref
        if kind == OBJECT_STRING:
            object_id = self.int32()
            thing = Str(object_id, self.string())
            self.define(object_id, thing, at)
            return thing
        if kind == MEMBER_PRIMITIVE_TYPED:
            prim = self.primitive_kind()
            return self.primitive(prim)
        if kind in CLASS_RECORDS:
            return self.class_record(kind, at)
        if kind in ARRAY_RECORDS:
            return self.array_record(kind, at)
        if kind in (OBJECT_NULL_MULTIPLE, OBJECT_NULL_MULTIPLE_256):
            self.fail("a run of nulls outside an array", at)
        if kind == BINARY_LIBRARY:
            self.fail("library record where a value belongs", at)
        if kind == HEADER:
            self.fail("second stream header", at)
        if kind == MESSAGE_END:
            self.fail("end record where a value belongs", at)
        self.fail("record type %d is not an object-graph record" % kind, at)

    def class_record(self, kind, at):
        if kind == CLASS_WITH_ID:
            object_id = self.int32()
            meta_id = self.int32()
            if meta_id not in self.classes:
                self.fail("class id %d names no earlier class record" % meta_id, at)
            meta = self.classes[meta_id]
        else:
            object_id, name, members = self.class_info()
            types = infos = None
            if kind in (SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES, CLASS_WITH_MEMBERS_AND_TYPES):
                types, infos = self.member_types(len(members))
            library = None
            if kind in (CLASS_WITH_MEMBERS, CLASS_WITH_MEMBERS_AND_TYPES):
                library = self.library_id(at)
            meta = ClassMeta(name, members, types, infos, library)
            self.classes[object_id] = meta
        obj = Obj(object_id, meta)
        self.define(object_id, obj, at)
        for index, member in enumerate(meta.members):
            if meta.types is None:
                kind_at = self.record()
                obj.values[member] = self.value(*kind_at)
                continue
            obj.values[member] = self.typed_value(meta.types[index], meta.infos[index],
                                                  "%s.%s" % (meta.name, member))
        return obj

    def typed_value(self, binary, info, where):
        if binary == BT_PRIMITIVE:
            return self.primitive(info)
        kind, at = self.record()
        self.expect(binary, info, kind, at, where)
        value = self.value(kind, at)
        if isinstance(value, Ref):
            value.binary = binary
        return value

    def expect(self, binary, info, kind, at, where):
        if kind in (OBJECT_NULL, MEMBER_REFERENCE) or binary == BT_OBJECT:
            return
        allowed = {
            BT_STRING: (OBJECT_STRING,),
            BT_SYSTEM_CLASS: CLASS_RECORDS + (BINARY_ARRAY,),
            BT_CLASS: CLASS_RECORDS + (BINARY_ARRAY,),
            BT_OBJECT_ARRAY: (ARRAY_SINGLE_OBJECT, BINARY_ARRAY),
            BT_STRING_ARRAY: (ARRAY_SINGLE_STRING, BINARY_ARRAY),
            BT_PRIMITIVE_ARRAY: (ARRAY_SINGLE_PRIMITIVE, BINARY_ARRAY),
        }[binary]
        if kind not in allowed:
            self.fail("%s: record type %d does not fit binary type %d" % (where, kind, binary), at)

    def array_record(self, kind, at):
        object_id = self.int32()
        if kind == BINARY_ARRAY:
            shape = self.byte()
            if shape > ARRAY_RECTANGULAR_OFFSET:
                self.fail("unknown array shape %d" % shape, at)
            rank = self.count("rank")
            if rank == 0 or rank > 32:
                self.fail("array rank %d" % rank, at)
            if shape in (ARRAY_SINGLE, ARRAY_JAGGED, ARRAY_SINGLE_OFFSET, ARRAY_JAGGED_OFFSET) and rank != 1:
                self.fail("single or jagged array of rank %d" % rank, at)
            lengths = [self.count("array length") for _ in range(rank)]
            if shape >= ARRAY_SINGLE_OFFSET:
                for _ in range(rank):
                    self.int32()
            element = self.byte()
            if element > BT_PRIMITIVE_ARRAY:
                self.fail("unknown element type %d" % element, at)
            info = self.member_types_one(element, at)
        else:
            lengths = [self.count("array length")]
            if kind == ARRAY_SINGLE_PRIMITIVE:
                element, info = BT_PRIMITIVE, self.primitive_kind()
            elif kind == ARRAY_SINGLE_STRING:
                element, info = BT_STRING, None
            else:
                element, info = BT_OBJECT, None
        total = 1
        for length in lengths:
            total *= length
        if total > MAX_ELEMENTS:
            self.fail("array of %d elements" % total, at)
        arr = Arr(object_id, kind, lengths)
        arr.element = element
        self.define(object_id, arr, at)
        if element == BT_PRIMITIVE:
            if total > len(self.data) - self.pos:
                self.fail("array of %d elements is longer than the file" % total, at)
            arr.items = [self.primitive(info) for _ in range(total)]
            return arr
        where = "array %d" % object_id
        while len(arr.items) < total:
            item_kind, item_at = self.record()
            if item_kind in (OBJECT_NULL_MULTIPLE, OBJECT_NULL_MULTIPLE_256):
                nulls = self.byte() if item_kind == OBJECT_NULL_MULTIPLE_256 else self.count("null count")
                if nulls == 0 or len(arr.items) + nulls > total:
                    self.fail("run of %d nulls does not fit the array" % nulls, item_at)
                arr.items.extend([NULL] * nulls)
                continue
            self.expect(element, info, item_kind, item_at, where)
            item = self.value(item_kind, item_at)
            if isinstance(item, Ref):
                item.binary = element
            arr.items.append(item)
        return arr

    def member_types_one(self, element, at):
        if element in (BT_PRIMITIVE, BT_PRIMITIVE_ARRAY):
            return self.primitive_kind()
        if element == BT_SYSTEM_CLASS:
            return self.string()
        if element == BT_CLASS:
            name = self.string()
            return (name, self.library_id(at))
        return None

    # --- the stream -----------------------------------------------------

    def read(self):
        kind = self.byte()
        self.records += 1
        if kind != HEADER:
            self.fail("no stream header (first record type %d)" % kind, 0)
        root = self.int32()
        self.int32()  # header id
        major = self.int32()
        minor = self.int32()
        if (major, minor) != (1, 0):
            self.fail("format version %d.%d" % (major, minor), 1)
        top = []
        while True:
            kind, at = self.record()
            if kind == MESSAGE_END:
                break
            if kind not in CLASS_RECORDS + ARRAY_RECORDS + (OBJECT_STRING,):
                self.fail("record type %d at the top level" % kind, at)
            top.append(self.value(kind, at))
        if self.pos != len(self.data):
            self.fail("%d bytes after the end record" % (len(self.data) - self.pos))
        fits = {
            BT_STRING: (Str,),
            BT_SYSTEM_CLASS: (Obj, Arr),
            BT_CLASS: (Obj, Arr),
            BT_OBJECT_ARRAY: (Arr,),
            BT_STRING_ARRAY: (Arr,),
            BT_PRIMITIVE_ARRAY: (Arr,),
            BT_OBJECT: (Obj, Arr, Str),
        }
        for ref in self.refs:
            if ref.target not in self.objects:
                self.fail("reference to object %d that the file never defines" % ref.target, ref.at)
            if not isinstance(self.objects[ref.target], fits[ref.binary]):
                self.fail("reference to object %d does not fit binary type %d" % (ref.target, ref.binary), ref.at)
        if root not in self.objects:
            self.fail("root object %d is never defined" % root, 1)
        referenced = {ref.target for ref in self.refs}
        for thing in top:
            if thing.object_id != root and thing.object_id not in referenced:
                self.fail("top-level object %d is neither the root nor referenced" % thing.object_id)
        for thing in self.objects.values():
            if isinstance(thing, Obj):
                self.check_shape(thing)
        return self.objects[root]

    # --- library shapes -------------------------------------------------

    def resolve(self, value):
        while isinstance(value, Ref):
            value = self.objects[value.target]
        return value

    def check_shape(self, obj):
        name = obj.meta.name
        where = "%s (object %d)" % (name, obj.object_id)
        if name.startswith("System.Collections.Generic.List`1[") or name == "System.Collections.ArrayList":
            if obj.meta.members != ["_items", "_size", "_version"]:
                raise Unreadable("%s: members %s, not _items, _size, _version" % (where, obj.meta.members))
            items = self.resolve(obj.values["_items"])
            size = obj.values["_size"]
            if not isinstance(size, int) or isinstance(size, bool) or size < 0:
                raise Unreadable("%s: _size is not a count" % where)
            if not isinstance(items, Arr) or len(items.lengths) != 1 or items.lengths[0] < size:
                raise Unreadable("%s: _items is no array of at least _size entries" % where)
            if items.element != BT_PRIMITIVE and any(item is not NULL for item in items.items[size:]):
                raise Unreadable("%s: entries beyond _size are not null" % where)
        elif name.startswith("System.Collections.Generic.Dictionary`2["):
            for member in ("Version", "Comparer", "HashSize"):
                if member not in obj.meta.members:
                    raise Unreadable("%s: no %s member" % (where, member))
            # A dictionary that never held anything has no buckets, and then no pairs either.
            if "KeyValuePairs" not in obj.meta.members:
                if obj.values["HashSize"] != 0:
                    raise Unreadable("%s: no KeyValuePairs member" % where)
                return
            pairs = self.resolve(obj.values["KeyValuePairs"])
            if pairs is NULL:
                return
            if not isinstance(pairs, Arr):
                raise Unreadable("%s: KeyValuePairs is no array" % where)
            # A dictionary is rebuilt with HashSize buckets: without any, its pairs would be dropped.
            hash_size = obj.values["HashSize"]
            if pairs.items and (not isinstance(hash_size, int) or hash_size < len(pairs.items)):
                raise Unreadable("%s: HashSize %r for %d pairs" % (where, hash_size, len(pairs.items)))
            keys = []
            for pair in pairs.items:
                pair = self.resolve(pair)
                if not isinstance(pair, Obj) or pair.meta.members != ["key", "value"]:
                    raise Unreadable("%s: a KeyValuePairs entry is no key/value pair" % where)
                keys.append(pair.values["key"])
            if len(set(map(repr, keys))) != len(keys):
                raise Unreadable("%s: a key occurs twice" % where)


def check(path):
    try:
        with open(path, "rb") as handle:
            data = handle.read()
    except OSError as error:
        raise Unreadable("cannot open: %s" % error.strerror)
    reader = Reader(data)
    root = reader.read()
    name = root.meta.name if isinstance(root, Obj) else type(root).__name__
    return name, reader


def main(paths):
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    failed = False
    for path in paths:
        try:
            name, reader = check(path)
        except Unreadable as error:
            print("%s: cannot be read: %s" % (path, error), file=sys.stderr)
            failed = True
            continue
        print("%s: %s (%d records, %d objects, %d bytes)"
              % (path, name, reader.records, len(reader.objects), len(reader.data)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
