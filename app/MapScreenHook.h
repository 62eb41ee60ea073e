#pragma once

// The map screen as the dialogs and cards see it: the one route by which what they change reaches
// the screen's panels, actions and map view. The map screen installs itself as it is made and goes
// with it, so these calls reach the screen exactly while there is one; with none every operation
// does nothing and every question is answered no (see Hook).

#include "foundation/Hook.h"

class Land;

class MapScreenHook : public Hook<MapScreenHook>
{
public:
    // The side bar's treasury and field-army panels; the selected land's panels; the warning button,
    // shown while a land of the current player may revolt.
    virtual void RefreshStock();
    virtual void RefreshCampaignArmy();
    virtual void RefreshLandPanels();
    virtual void UpdateWarningButton();
    // The land panels and action buttons for the selected land; the action buttons hidden (an
    // attack begins).
    virtual void ShowLandInfo();
    virtual void HideActions();
    // Asks whether to end the turn (unless the person turned the question off); true to end it.
    virtual bool ConfirmEndTurn();
    // A fortress was built on the selected land: its view in place of the map screen, then the
    // land's panels and the treasury.
    virtual void ShowBuiltFortress();
    // The land centred in the map view and selected there, so that the panels follow it; one land
    // of the view repainted.
    virtual void ShowLand(Land* land);
    virtual void DrawLand(Land* land);
    // The screen's music played when the screen is shown; false when it is not.
    virtual bool PlayShownMusic();
    // The screen closed when it is open, so that a battle screen takes its place.
    virtual void GiveWayToBattle();
};
