/*
 * Hands out sprites as pointers to shared entries, one for each path, and reads the size of a
 * picture when it is first asked for. Named makes an entry without touching the disk; Load then
 * checks that the picture exists, while LoadSheet makes a numbered row of sprites unchecked.
 * Nothing is erased from either table, so the pointers and list references stay good.
 */
#include "engine/resources/sprite.h"

#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/base/ref.h"
#include "engine/resources/resources.h"

#include <fmt/core.h>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>

struct Sprite::Entry {
    std::string path;
    // No value means not yet read. Keeping zero for a missing file saves looking for it again.
    std::optional<Vec2> size; // zero when there is no file
};

namespace {

// A PNG file opens with its width and height, so this costs no decoding.
Vec2 ReadPixelSize(const std::filesystem::path& file)
{
    // A file that cannot be opened leaves the zeros in place, and so gives a zero size.
    unsigned char header[24] = {};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
    // The numbers have four bytes, highest first. The lower two are read, which covers sides up to
    // 65535: 01 40 gives 320.
    const auto number = [&](int at) { return static_cast<float>(header[at + 2] << 8 | header[at + 3]); };
    return {number(16), number(20)};
}

} // namespace

Sprite Sprite::Named(std::string_view path)
{
    // Entries of a map stay where they are when others are added, so sprites can point at them,
    // and equal paths give equal sprites.
    static std::map<std::string, Entry, std::less<>> entries;
    auto found = entries.find(path);
    if (found == entries.end())
        found = entries.emplace(path, Entry{std::string(path), std::nullopt}).first;
    Sprite sprite;
    sprite.m_entry = &found->second;
    return sprite;
}

Sprite Sprite::Load(std::string_view path)
{
    const Sprite sprite = Named(path);
    if (!sprite.Exists())
        throw std::runtime_error(fmt::format("there is no picture \"{}\"", path));
    return sprite;
}

const List<Sprite>& Sprite::LoadSheet(std::string_view path)
{
    static std::map<std::string, List<Sprite>, std::less<>> sheets;
    if (const auto found = sheets.find(path); found != sheets.end())
        return found->second;

    const std::filesystem::path file = resources::File(fmt::format("{}.sheet", path));
    if (!std::filesystem::exists(file))
        throw std::runtime_error(fmt::format("there is no sheet \"{}\"", path));
    List<Sprite> sprites;
    // The sheet file holds the number of places; 2 gives "path/000" and "path/001".
    for (int i = 0, count = ParseInt(files::Read(file)); i < count; ++i)
        sprites.Add(Named(fmt::format("{}/{:03}", path, i)));
    return sheets.emplace(path, std::move(sprites)).first->second;
}

const std::string& Sprite::Path() const
{
    if (!m_entry)
        ThrowEmpty("Sprite");
    return m_entry->path;
}

bool Sprite::Exists() const
{
    // The pointer comes first because Size throws for an empty sprite.
    return m_entry && Size() != Vec2{};
}

Vec2 Sprite::Size() const
{
    const std::string& path = Path();
    // With two pixels to a unit, a picture of 64 by 32 pixels measures 32 by 16.
    if (!m_entry->size)
        m_entry->size = ReadPixelSize(resources::File(path + ".png")) * (1 / kPixelsPerUnit);
    return *m_entry->size;
}
