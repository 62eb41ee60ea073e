#pragma once

// A land in brief: its name with the land's icon ("LandInfo"), its nation ("Nation"), its
// population ("Population", a label whose caption is the template of one number) and its
// production ("Production"). The children come from the library record "LandBrief".

#include "app/panels/CompositePanel.h"
#include "ui/components/ChildBindings.h"

class EntityInfo;
class Label;
class Land;
class LandInfo;
class SuppliesInfo;

class LandBrief : public CompositePanel
{
public:
    static constexpr const char* ClassNameText = "LandBrief";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    LandBrief(Frame* parent, const Node& node);

    Land* GetLand() const { return land; }
    // Stores the land (kept until the next call) and shows it.
    void SetLand(Land* shown);
    // Shows the stored land again.
    virtual void Refresh();

protected:
    // For the summaries that show more of a land, from their own record.
    LandBrief(Frame* parent, const Node& node, const char* definition);

    // The name, nation, population and production of the land.
    void RefreshBrief();

    Land* land = nullptr;

private:
    LandInfo* landInfo = nullptr;
    EntityInfo* nation = nullptr;
    Label* population = nullptr;
    SuppliesInfo* production = nullptr;
};
