/*
 * Resolves "land:ID" script targets to the screen point of that land's label on the current map
 * view, and passes every other target to FormScriptResolver.
 */
#include "app/host/GameScriptResolver.h"

#include "app/views/MapView.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"
#include "world/map/Map.h"

namespace
{
constexpr const char* LandPrefix = "land:";
// The length of "land:", the number of characters compare reads from the start of the target.
constexpr size_t LandPrefixLength = 5;
} // namespace

bool GameScriptResolver::Locate(const std::string& target, int& x, int& y, std::string& why)
{
    // A target shorter than the prefix also fails the compare and goes to the form resolver.
    if (target.compare(0, LandPrefixLength, LandPrefix) != 0)
        return FormScriptResolver::Locate(target, x, y, why);
    const std::string id = target.substr(LandPrefixLength);
    Map* map = Map::Current();
    Land* land = map ? map->FindLand(id.c_str()) : nullptr;
    if (!land)
    {
        why = "no land " + id + " is on the map";
        return false;
    }
    MapView* view = MapView::Current();
    const Form* form = view ? view->GetForm() : nullptr;
    Point point;
    if (!form || !form->IsOpen() || !view->IsVisible(true) || !view->LabelInView(land, point))
    {
        why = "the land " + id + " is not shown";
        return false;
    }
    // The scroll shows before the tap arrives.
    if (Application* application = Application::Current())
        application->Update();
    // LabelInView gives the point in the view's own coordinates; the view's origin and then the
    // form's top-left carry it onto the screen.
    const Point screen = point.Plus(view->Origin()).Plus(form->TopLeft());
    x = screen.x;
    y = screen.y;
    return true;
}
