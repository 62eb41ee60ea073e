#pragma once

// The small window that explains an entity the player tapped in an information panel: its name as
// the caption, its picture (else its icon) and its description. Show makes one, places it on the
// point, runs it modally until a press or five seconds close it, and deletes it. A press inside
// closes it and is taken; a press outside closes it and goes on to what lies under it.
//
// The record "EntityPopup" gives its geometry (its values), its properties and its children, all
// required (Bindings): "CaptionLabel", "Description" (a label), "Picture" (an image) and
// "Divider" (between picture and text, hidden with the picture). "Extent" (width, height) is what
// the popup adds to its content, "MinSize" (width, height) its least size. The look class is
// "EntityPopup".
//
// Size: the picture control's width, the description's and Extent's, plus the divider's with a
// picture; the larger of the shown picture's and the description's heights plus Extent's; each at
// least MinSize's.
// Place: centred on the point, moved left and up to end within the screen area the forms share,
// then right and down to start at 0 at least (a popup larger than that area starts at 0, 0).

#include "foundation/Types.h"
#include "ui/components/ChildBindings.h"
#include "ui/forms/Dialog.h"

class Entity;
class Image;
class Picture;
class Label;
class Point;
template <class T> class MethodTimer;

class EntityPopup : public Dialog
{
public:
    // How long the popup shows without a press.
    static constexpr u32 ShowTime = 5000;

    // Shows the popup of the entity at the screen point and returns once it is closed and deleted.
    // Nothing shows for no entity, for one with neither picture nor description, or when the
    // record lacks a child. The entity's texts and pictures must outlive the call. (The popup's
    // one opener keeps the name Show, beside the form's own Show, which it does not hide.)
    static void Show(Entity* entity, const Point& at);
    using Dialog::Show;

    // The popup of the entity, sized, closed and not yet placed.
    explicit EntityPopup(const Entity& entity);
    ~EntityPopup() override;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    bool StylusDown(StylusEvent& event) override;
    bool StylusOutside(StylusEvent& event) override;

    // Places the popup on the point (see above).
    void PlaceAt(const Point& at);

private:
    void FitContent(const Node& record, const Picture* shown);
    void OnHideTimer() { Close(); }

    Component* captionLabel = nullptr;
    Label* description = nullptr;
    Image* picture = nullptr;
    Component* divider = nullptr;
    MethodTimer<EntityPopup>* hideTimer = nullptr;
};
