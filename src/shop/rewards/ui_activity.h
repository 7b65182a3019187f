#pragma once

#include "engine/engine.h"
#include "tables/platform_records.h"

namespace cardhall {

// The card of one promotion. Only the first-purchase offer leads anywhere.
class UIActivityItem : public Component {
public:
    void Init(const g_activity& row);

private:
    void OnClickLook();

    Ref<Image> Icon = Bind("Icon");
    Ref<Text> Desc = Bind("Desc");
    const g_activity* data = nullptr;
};

// The list of promotions.
class UIActivity : public Component {
private:
    void OnCreate() override;

    Ref<Node> Parent = Bind("List/Content");
    Ref<UIActivityItem> Item = Bind("Item");
};

}  // namespace cardhall
