#pragma once

// The dialog that sends the whole field army home: it shows the army and what its scrap is worth;
// accepted, the troops return to their location's people, the scrap value goes to the treasury
// (Player::Disband) and the map screen refreshes. The upkeep dialog opens it modally.
//
// Required children: "CampaignInfo" (an army panel) and "ScrapInfo" (a supplies panel).

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"
#include "world/economy/Stock.h"

class ArmyInfo;
class SuppliesInfo;

class DisbandDialog : public CommonDialog, public CurrentInstance<DisbandDialog>
{
public:
    explicit DisbandDialog(const Node& node);
    ~DisbandDialog() override;

    using CurrentInstance<DisbandDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void BindChildren() override;
    void OnShow() override;
    void Accept() override;

    const Stock& Scrap() const { return scrap; }

private:
    Stock scrap{Stock::Unmade()};
    ArmyInfo* campaignInfo = nullptr;
    SuppliesInfo* scrapInfo = nullptr;
};
