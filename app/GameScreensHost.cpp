#include "app/GameScreensHost.h"

#include "app/GameApplication.h"
#include "app/dialogs/SystemDialog.h"
#include "app/dialogs/TurnDialog.h"
#include "app/views/MapView.h"
#include "ui/app/Application.h"

u8 GameScreensHost::RunMessageBox(const char* caption, const char* text, Picture* picture, u8 mode)
{
    GameApplication* game = GameApplication::Current();
    return game ? game->RunMessageBox(caption, text, picture, mode) : 0;
}

void GameScreensHost::ShowTurnInfo(Player* player, const char* text)
{
    GameApplication* game = GameApplication::Current();
    if (auto* dialog = game ? dynamic_cast<TurnDialog*>(game->Forms().ShowForm("TurnDialog")) : nullptr)
        dialog->SetTurnInfo(player, text);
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
        view->RedrawAll();
}

void GameScreensHost::RefitMapView()
{
    MapView* view = MapView::Current();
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
    if (Application* application = Application::Current())
        application->Update();
}
