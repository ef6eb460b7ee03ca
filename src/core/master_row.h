#pragma once

#include "engine/base/list.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// One line of a master file, cut at its tabs. Reading a cell that is missing, or that does not hold
// what is asked for, throws an error that names the column.
class MasterRow {
public:
    explicit MasterRow(std::string_view line, int lineNumber = 0);
    MasterRow(std::initializer_list<std::string> cells) : m_cells(cells) {}

    int LineNumber() const { return m_lineNumber; }
    int Count() const { return m_cells.Count(); }
    // The row has this cell and it is not empty.
    bool Has(int column) const { return m_cells.HasIndex(column) && !m_cells[column].empty(); }

    const std::string& Text(int column) const;
    // With a line break for each backslash-n pair.
    std::string Lines(int column) const;
    int Int(int column) const;
    std::int64_t Long(int column) const;
    // `fallback` for a cell that is empty or missing.
    int IntOr(int column, int fallback) const;

    // The cell cut at ";". An empty cell has one empty piece.
    List<std::string> Pieces(int column) const;
    List<int> Ints(int column) const;

private:
    List<std::string> m_cells;
    int m_lineNumber = 0;
};

// Stops at the first row that `use` throws on, and adds that row's line to the error.
void ForEachRow(const List<MasterRow>& rows, const std::function<void(const MasterRow&)>& use);
