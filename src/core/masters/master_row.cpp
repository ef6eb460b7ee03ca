#include "core/master_row.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

template <class Parse> auto ParseCell(Parse parse, std::string_view text, int column)
{
    try {
        return parse(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("column {}: {}", column, error.what()));
    }
}

} // namespace

MasterRow::MasterRow(std::string_view line, int lineNumber) : m_cells(Split(line, '\t')), m_lineNumber(lineNumber) {}

const std::string& MasterRow::Text(int column) const
{
    if (!m_cells.HasIndex(column))
        throw std::runtime_error(fmt::format("column {} is missing", column));
    return m_cells[column];
}

std::string MasterRow::Lines(int column) const
{
    return ReplaceAll(Text(column), "\\n", "\n");
}

int MasterRow::Int(int column) const
{
    return ParseCell(ParseInt, Text(column), column);
}

std::int64_t MasterRow::Long(int column) const
{
    return ParseCell(ParseLong, Text(column), column);
}

// The fallback covers only an empty or missing cell; text that is no number still throws through
// Int.
int MasterRow::IntOr(int column, int fallback) const
{
    return Has(column) ? Int(column) : fallback;
}

List<std::string> MasterRow::Pieces(int column) const
{
    return Split(Text(column), ';');
}

// Each piece must be a number, so "3;;5" and an empty cell both throw, the latter because it still
// yields one empty piece.
List<int> MasterRow::Ints(int column) const
{
    List<int> numbers;
    for (const std::string& piece : Pieces(column))
        numbers.Add(ParseCell(ParseInt, piece, column));
    return numbers;
}

void ForEachRow(const List<MasterRow>& rows, const std::function<void(const MasterRow&)>& use)
{
    for (const MasterRow& row : rows) {
        try {
            use(row);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}", row.LineNumber(), error.what()));
        }
    }
}
