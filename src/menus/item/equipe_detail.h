#pragma once

#include "engine/scene/component.h"

#include <string_view>

class ItemData;
class Status;

// The popup that shows a piece of equipment in full, beside what it would replace. It is filled once.
class EquipeDetail : public Component {
public:
    void Start() override;

    // Write nine stats into the texts setTo1 + "/StrLabel/" + setTo2 and so on.
    void SetStatusString(std::string_view setTo1, std::string_view setTo2, const Status& sts) const;
    void SetDiffString(std::string_view setTo1, std::string_view setTo2, const Status& sts) const;
    void SetDiffColor(std::string_view strName, int nValue) const;

    Ref<Status> GetRealDiffStatus() const;
    Ref<Status> GetBaseDiffStatus() const;

    void CloseDisp();

    Ref<ItemData> m_TargetItem;

private:
    void SetStats(std::string_view panel, std::string_view text, const Status& status, std::string_view format) const;
};
