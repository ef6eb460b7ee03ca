#pragma once

#include <string>
#include <string_view>

class ItemData;

// What the dialogs that make and alter items have in common.
namespace workshop {

// Also while a town menu is open from a run.
bool InDungeon();
// A herb, or something that is only good for selling.
bool IsMaterial(const ItemData& item);

// A line of the log in a run; an alert with this title in town.
void Report(std::string_view title, const std::string& text);
// `craft` is the name of the work: 調薬, 料理 or 複写.
void ReportMade(const std::string& craft, const ItemData& product);

// At the player's stamina rate, unless a multi-tool spares it.
void PayStamina(int stamina);
void SaveInTown();

} // namespace workshop
