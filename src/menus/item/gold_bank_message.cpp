/*
 * Transfers gold between the player unit's status and the bank balance in the player data. Purse
 * and Savings return references, so Move changes the stored balances themselves, then plays the
 * cash sound and saves. Update rewrites both labels every time it runs, so the button handlers
 * need not refresh them.
 */
#include "menus/item/gold_bank_message.h"

#include "core/game_main.h"
#include "core/player_data.h"
#include "core/popups.h"
#include "core/save_class.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/base/numbers.h"
#include "engine/scene/registry.h"
#include "engine/ui/input_field.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

const auto registered = Register<GoldBankMessage>("GoldBankMessage")
                            .Handler("AllToBank", &GoldBankMessage::AllToBank)
                            .Handler("AllFromBank", &GoldBankMessage::AllFromBank)
                            .Handler("ToBank", &GoldBankMessage::ToBank)
                            .Handler("FromBank", &GoldBankMessage::FromBank)
                            .Handler("CloseDisp", &GoldBankMessage::CloseDisp);

std::int64_t& Purse()
{
    return GameMain::PlayerUnit()->m_clsBaseStatus->m_lGold;
}

std::int64_t& Savings()
{
    return GameMain::m_PlayerData->m_GoldBank;
}

void Move(std::int64_t amount, std::int64_t& from, std::int64_t& to)
{
    // amount is a copy because AllToBank passes Purse() both as amount and as from. With a purse
    // of 300 and savings of 50, from drops to 0 while amount is still 300, so to becomes 350. A
    // reference would add 0 here.
    from -= amount;
    to += amount;
    GameMain::PlaySe(GameMain::C_SE_CASH);
    SaveClass::DataSave();
}

} // namespace

void GoldBankMessage::Start()
{
    inputField = Owner()->Find("GBInput")->Get<InputField>();
    Update();
}

void GoldBankMessage::Update()
{
    TextEdit::SetGuiText(Owner(), "GBNowGold", fmt::format("{}G", Purse()));
    TextEdit::SetGuiText(Owner(), "GBBankGold", fmt::format("{}G", Savings()));
}

void GoldBankMessage::AllToBank()
{
    Move(Purse(), Purse(), Savings());
}

void GoldBankMessage::AllFromBank()
{
    Move(Savings(), Savings(), Purse());
}

void GoldBankMessage::ToBank()
{
    MoveTypedAmount(Purse(), Savings());
}

void GoldBankMessage::FromBank()
{
    MoveTypedAmount(Savings(), Purse());
}

// Too large an amount becomes all there is, which a second press moves.
void GoldBankMessage::MoveTypedAmount(std::int64_t& from, std::int64_t& to)
{
    const std::optional<std::int64_t> amount = TryParseLong(inputField->GetText());
    // Text that doesn't parse is ignored. A negative amount must stop here too: it would pass the
    // test below and move gold the other way.
    if (!amount || *amount < 0)
        return;
    if (*amount > from)
        inputField->SetText(std::to_string(from));
    else
        Move(*amount, from, to);
}

void GoldBankMessage::CloseDisp()
{
    popups::Close(Owner());
}
