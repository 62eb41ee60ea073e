#pragma once

// The panel of one definition of the world (a nation, a diplomacy level, a unit type ...): its
// icon and name, drawn by the "EntityInfo" look. A press shows the panel's hint when it has one
// that does not wait for a hold; otherwise it opens the entity popup, which tells more of the
// entity, at the press.
//
// Record: ".ShowText(false)" shows the icon alone (the panel is then as wide as the icon plus its
// extra space); shown by default.

#include "app/panels/InfoPanel.h"

class Entity;
class Point;

class EntityInfo : public InfoPanel
{
public:
    static constexpr const char* ClassNameText = "EntityInfo";

    // How a press opens the entity popup for the entity at the point (screen coordinates).
    using PopupOpener = void (*)(Entity* entity, const Point& at);

    EntityInfo(Frame* parent, const Node& node);

    bool StylusDown(StylusEvent& event) override;
    bool StylusHold(StylusEvent& event) override;

    Entity* GetEntity() const { return entity; }
    void SetEntity(Entity* shown);
    bool ShowsText() const { return showText != 0; }

    // The application's dialogs install the popup; without one a press opens nothing.
    static void SetPopupOpener(PopupOpener opener);
    static PopupOpener GetPopupOpener();

protected:
    const char* LookKind() const override;

private:
    Entity* entity = nullptr;
    u8 showText = 1;
};
