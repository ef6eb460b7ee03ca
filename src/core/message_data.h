#pragma once

#include <string>

class MasterRow;

// An alert: a row of Message.txt, or one made on the spot.
class MessageData {
public:
    // Row positions in Message.txt.
    static constexpr int C_MSG_SKILL_ALT = 0;
    static constexpr int C_MSG_EQP_RLS_ALT = 1;
    static constexpr int C_MSG_ITM_MOV_ALT = 2;
    static constexpr int C_MSG_UPG_PRC_ALT = 3;
    static constexpr int C_MSG_BUY_LMT_ALT = 4;
    static constexpr int C_MSG_BUY_MNY_ALT = 5;
    static constexpr int C_MSG_CON_FLS_ALT = 6;
    static constexpr int C_MSG_BOX_MAX_ALT = 7;

    MessageData(int id, std::string title, std::string message);
    explicit MessageData(const MasterRow& row);

    // Shows it now. Add it to GameMain::m_arrDispMessage to have it wait its turn.
    void DispMessage() const;
    static void DispMessage(int position);

    int nId;
    std::string strTitle;
    std::string strMessage;
};
