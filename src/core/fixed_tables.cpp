/*
 * Defines the constant tables that GameMain declares. The experience table and the list of
 * convertible items are computed once by helpers during static initialization; the others are
 * written out. In the colour, experience and category tables the position is the key, so an entry
 * inserted in the middle shifts the meaning of those after it. Static initializers in other source
 * files must not read these tables, since C++ leaves the order between files open.
 */
#include "core/game_main.h"

#include "engine/base/numbers.h"

namespace {

constexpr int kLevelCount = 999;

// The step through single precision leaves the entries from 370 on a little below the sum of squares.
Array<int> ExperienceTable()
{
    Array<int> table(kLevelCount);
    // Starting from 0, the next entries are 1, 1 + 4 = 5 and 5 + 9 = 14. The last one, at index
    // 998, is about 332 million and still fits an int.
    for (int level = 1; level < kLevelCount; ++level)
        table[level] = CeilToInt(static_cast<float>(table[level - 1]) * GameMain::C_EXP_CALC_VALUE) + level * level;
    return table;
}

Array<int> ConvertibleItems()
{
    struct Range {
        int first;
        int last;
    };
    // clang-format off
    constexpr Range kConsumables[] = {
        {0, 10}, {100, 138}, {200, 204}, {300, 312}, {400, 403}, {500, 505}, {600, 600}, {700, 700}, {800, 808},
    };
    const List<int> equipment{
        1000, 1006, 1100, 1103, 1200, 1206, 1300, 1400, 1403, 1500, 1503, 1600, 1603, 1700, 1702,
        1801, 1803, 1900, 1902, 2001, 2006, 2101, 2103, 2300, 2301, 2400, 2401, 2500, 2502, 2600,
        2700, 2800, 2901, 2902, 3001, 3002, 3101, 3102, 4000, 4001, 4002, 4003, 4005, 4006, 4007,
    };
    // clang-format on

    Array<int> ids;
    // Both ends of a range count, so {600, 600} gives one id. The ranges yield 89 ids, and the 45
    // pieces of equipment bring the table to 134.
    for (const Range& range : kConsumables)
        for (int id = range.first; id <= range.last; ++id)
            ids.Add(id);
    ids.AddAll(equipment);
    return ids;
}

} // namespace

// The empty entry for NORMAL makes SetMessageLog store the line without a colour tag; DANGER, 3,
// picks the red one.
const Array<std::string> GameMain::m_logcolors{"", "#FFFF00", "#00FFFF", "#FF0000"};
const Array<int> GameMain::m_ExpTable = ExperienceTable();
const Array<int> GameMain::m_ChangeItemTable_box = ConvertibleItems();

// clang-format off
const Array<Array<int>> GameMain::m_JobExpTable{
    {0, 15},
    {0, 100, 500},
    {0, 500, 1300},
    {0, 1000, 2000, 4000},
    {0, 2000, 4000, 6000, 9000},
    {0, 3000, 6000},
    {0, 4000},
    {0, 4000},
    {0, 4000},
    {0, 50, 100, 250, 450, 1000, 1350, 1750, 2200, 2700, 3250, 3850, 4500, 5200, 5950, 6750, 7600, 8500, 9450, 10450},
};

// Consumables; each weapon kind for one hand and for two; what is worn; goods for sale.
const Array<std::string> GameMain::m_ItemDivText{
    "消耗品",
    "片手剣", "両手剣", "片手短剣", "両手短剣", "片手槍", "両手槍", "片手斧", "両手斧", "片手杖", "両手杖",
    "拳", "両手拳", "盾", "両手盾", "片手弓", "両手弓", "拳銃", "ライフル", "片手その他", "両手その他",
    "頭", "体", "足", "ｱｸｾｻﾘｰ",
    "売却専用",
};

const Array<std::string> GameMain::m_ItemSubDivText{
    "草", "本", "薬", "弁当", "矢", "弾", "石", "たいまつ", "鍵", "箱", "宝箱", "種", "果実",
};

const List<std::string> GameMain::m_UnreadyString{
    "変な", "よくわからない", "ぼろぼろの", "べたべたした", "穴の開いた", "美しい",
    "べたべたした", "綺麗な", "すべすべした", "特徴のない", "形のよい", "かっこいい",
    "安そうな", "新しい", "古い", "輝く", "冷めた", "温かい",
    "臭い", "手触りのよい", "高そうな", "安そうな", "冒涜的な", "名状しがたい",
    "活きのいい", "赤い", "青い", "美味しそうな", "不味そうな", "黒い",
    "黒光りする", "イケメンな", "意識が高そうな", "自分に似ている", "誰かに似ている", "ボロボロの",
    "ブサイクな", "土の付いた", "世界を狙えそうな", "革新的な", "禍々しい", "神々しい",
    "後光を放つ", "毒々しい", "直視できない", "よい香りがする", "シンプルな", "複雑な",
    "やわらかい", "硬い", "強そうな", "弱そうな", "泥の付いた",
};
// clang-format on
