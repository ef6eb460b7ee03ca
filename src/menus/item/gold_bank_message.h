#pragma once

#include "engine/scene/component.h"

#include <cstdint>

class InputField;

// The popup that moves gold between the purse and the bank. Every move is saved at once.
class GoldBankMessage : public Component {
public:
    void Start() override;
    void Update() override;

    void AllToBank();
    void AllFromBank();
    void ToBank();
    void FromBank();
    void CloseDisp();

    Handle<InputField> inputField;

private:
    void MoveTypedAmount(std::int64_t& from, std::int64_t& to);
};
