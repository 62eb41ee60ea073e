/*
 * Routes each screen request from the world to whichever owner exists at the moment of the call:
 * the current GameApplication's form cache for dialogs, MapScreen::Current for the turn display
 * and side panels, MapView::Current for land drawing, and Application::Current for painting. No
 * target is kept between calls, so each operation looks up its owner again and does nothing when
 * there is none. Turn start and end reach TurnLog before the map screen is looked up, so they are
 * logged even with no map screen.
 */
#include "app/GameScreensHost.h"

#include "app/GameApplication.h"
#include "app/TurnLog.h"
#include "app/dialogs/DefeatDialog.h"
#include "app/dialogs/DefendDialog.h"
#include "app/dialogs/MessageBox.h"
#include "app/dialogs/SystemDialog.h"
#include "app/dialogs/TurnDialog.h"
#include "app/dialogs/VictoryDialog.h"
#include "app/screens/BattleScreen.h"
#include "app/screens/MapScreen.h"
#include "app/views/MapView.h"
#include "ui/app/Application.h"
#include "world/players/Player.h"
#include "world/rules/PreferenceCatalogue.h"
#include "world/session/Session.h"

u8 GameScreensHost::RunMessageBox(const char* caption, const char* text, Picture* picture, u8 mode)
{
    // A message box belongs to the running game: without one nothing is asked and the answer is no.
    return GameApplication::Current() ? MessageBox::Run(caption, text, picture, mode) : 0;
}

void GameScreensHost::ShowTurnInfo(Player* player, const char* text)
{
    GameApplication* game = GameApplication::Current();
    // The dynamic_cast yields null both when no game runs and when the cache's "TurnDialog" form
    // is not a TurnDialog, so a mismatched record is skipped instead of being used as the wrong
    // type.
    if (auto* dialog = game ? dynamic_cast<TurnDialog*>(game->Forms().ShowForm("TurnDialog")) : nullptr)
        dialog->SetTurnInfo(player, text);
}

void GameScreensHost::BeginTurn()
{
    // Logged before and apart from the screen check, so a turn is recorded even when no map screen
    // is open.
    TurnLog::Turn("starts", true);
    if (MapScreen* screen = MapScreen::Current())
        screen->BeginTurn();
}

void GameScreensHost::ShowCurrentPlayer()
{
    if (MapScreen* screen = MapScreen::Current())
        screen->ShowCurrentPlayer();
}

void GameScreensHost::EnableMapScreen()
{
    if (MapScreen* screen = MapScreen::Current())
        screen->SetEnabled(true);
}

void GameScreensHost::DisableMapScreen()
{
    // The turn's end is logged first, whether or not a map screen exists to disable.
    TurnLog::Turn("ends", false);
    if (MapScreen* screen = MapScreen::Current())
        screen->SetEnabled(false);
}

void GameScreensHost::SetExitEnabled(bool enabled)
{
    if (MapScreen* screen = MapScreen::Current())
        screen->SetExitEnabled(enabled);
}

void GameScreensHost::RefreshCampaignArmy()
{
    if (MapScreen* screen = MapScreen::Current())
        screen->RefreshCampaignArmy();
}

void GameScreensHost::RefreshLandInfo()
{
    if (MapScreen* screen = MapScreen::Current())
        screen->ShowLandInfo();
}

void GameScreensHost::SetStatus(const char* text)
{
    if (MapScreen* screen = MapScreen::Current())
        screen->SetStatus(text);
}

void GameScreensHost::HideActions()
{
    if (MapScreen* screen = MapScreen::Current())
        screen->HideActions();
}

void GameScreensHost::RefreshStock()
{
    if (MapScreen* screen = MapScreen::Current())
        screen->RefreshStock();
}

u8 GameScreensHost::RunDefendDialog(Land* land)
{
    GameApplication* game = GameApplication::Current();
    // A null game, a missing form and a form of another class all end in the same fallback answer
    // of 1.
    auto* dialog = game ? dynamic_cast<DefendDialog*>(game->Forms().ShowForm("DefendDialog")) : nullptr;
    // Without the dialog the land is defended.
    return dialog ? dialog->Run(land) : 1;
}

void GameScreensHost::ShowBattleResult(bool victory, Land* land, const Army& attackerLosses,
                                       const Army& defenderLosses)
{
    // The result shows over the battle screen of a battle watched there, whose field is not drawn
    // again: its picture and the battle's pictures go before the dialog is built.
    if (BattleScreen* screen = BattleScreen::Current())
        screen->ReleaseField();
    GameApplication* game = GameApplication::Current();
    // The flag only chooses the record's name; both dialogs are then reached through their common
    // BattleResultDialog base, so one Fill call serves victory and defeat alike.
    Form* form = game ? game->Forms().ShowForm(victory ? "VictoryDialog" : "DefeatDialog") : nullptr;
    if (auto* dialog = dynamic_cast<BattleResultDialog*>(form))
        dialog->Fill(land, attackerLosses, defenderLosses);
}

void GameScreensHost::ReturnFromBattle()
{
    MapScreen* screen = MapScreen::Current();
    // A map screen that is still open means the battle did not replace it; only the music is
    // restarted, and only when the "EnableMusic" preference is on.
    if (screen && screen->IsOpen())
    {
        if (PreferenceCatalogue::GetBoolean("EnableMusic"))
            screen->PlayMusic();
        return;
    }
    // The battle was shown on the battle screen: the map screen takes its place.
    if (BattleScreen* battle = BattleScreen::Current(); battle && battle->IsOpen())
        battle->Close();
    GameApplication* game = GameApplication::Current();
    // The map screen is refreshed only when ShowMapScreen hands back a MapScreen; a null result or
    // another form type is left alone.
    if (auto* map = dynamic_cast<MapScreen*>(game ? game->ShowMapScreen() : nullptr))
        map->Refresh();
}

void GameScreensHost::OpenSystemDialog()
{
    if (SystemDialog* dialog = SystemDialog::Current())
        dialog->Open();
}

void GameScreensHost::InvalidateLand(Land* land)
{
    if (MapView* view = MapView::Current())
        view->InvalidateLand(land);
}

void GameScreensHost::DrawLand(Land* land)
{
    if (MapView* view = MapView::Current())
        view->DrawLand(land);
}

void GameScreensHost::InvalidateMapView()
{
    if (MapView* view = MapView::Current())
        view->RedrawChanged();
}

void GameScreensHost::RefitMapView()
{
    MapView* view = MapView::Current();
    // A view whose picture was never loaded is left alone and will load when it is shown; a loaded
    // one is unloaded first so that Load starts again from nothing and fits the current size.
    if (!view || !view->IsPictureLoaded())
        return;
    view->Unload();
    view->Load();
}

void GameScreensHost::FlashCapture(Land* land, Player* newOwner)
{
    if (MapView* view = MapView::Current())
        view->FlashCapture(land, newOwner);
}

void GameScreensHost::ScrollToLand(Land* land)
{
    if (MapView* view = MapView::Current())
        view->ScrollToLand(land);
}

void GameScreensHost::SelectLand(Land* land)
{
    if (MapView* view = MapView::Current())
        view->SelectLand(land);
}

void GameScreensHost::Update()
{
    // Paints queued with the Application are flushed at once rather than waiting for its own loop.
    if (Application* application = Application::Current())
        application->Update();
}
