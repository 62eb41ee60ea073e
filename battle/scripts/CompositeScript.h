#pragma once

// A script that holds one child script and plans a new one whenever the child is exhausted. The
// notices pass to the child. When Plan makes no child, the composite is finished.

#include "battle/scripts/UnitScript.h"

class CompositeScript : public UnitScript
{
public:
    explicit CompositeScript(BattleUnit* unit);
    ~CompositeScript() override;

    // The child's next action; an exhausted child is let go and a new one planned. A composite
    // whose plans keep yielding nothing gives up after MaxPlans of them in one call.
    UnitAction* Next() override;
    void OnUnitFallen(BattleUnit* fallen) override;
    void OnFieldChanged(FieldObject* object) override;
    void OnDefenderNotice(BattleUnit* intruder) override;
    // The child's figures.
    void DrawDebug(const FieldDrawing& drawing) override;

    // Installs the new child (which may be none), letting the old one go.
    void SetChild(UnitScript* script);
    // Lets the child go.
    void DropChild();
    UnitScript* GetChild() const { return child; }

    static constexpr u8 MaxPlans = 16;

protected:
    // Makes a new child with SetChild, or none.
    virtual void Plan();
    void OnFinish() override;

    UnitScript* child = nullptr;
};
