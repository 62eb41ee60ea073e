// The game application's world and display preferences: the world's data added to the start-up's,
// and the preferences the application applies itself.

#include "app/GameApplication.h"
#include "app/GameStartup.h"
#include "app/screens/BattleScreen.h"
#include "app/screens/MapScreen.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/files/FileSystem.h"
#include "media/canvas/ScreenCanvas.h"
#include "media/sound/SoundSystem.h"
#include "ui/forms/Form.h"
#include "world/rules/PreferenceCatalogue.h"

#include <initializer_list>

void GameApplication::LoadWorld(WorldInfo& world)
{
    if (!startup)
        return;
    startup->AddWorldDocuments(world);
    startup->AddWorldSounds();
    // Heard whatever "EnableSounds" says: the preferences are applied after the world.
    if (SoundSystem* sounds = SoundSystem::Current())
    {
        sounds->SetEnabled(true);
        sounds->PlayNamed("Welcome", false);
    }
    Library& library = *Library::Current();
    portraitRecord = library.FindNodeOrNull("Portrait");
    landscapeRecord = library.FindNodeOrNull("Landscape");
    startup->AddWorldPictures();
    startup->AddClassAliases();
    startup->AddWorldStyles();
    Directory* folder = programFolder ? programFolder->Root() : nullptr;
    startup->BuildWorld(world, folder);
}

void GameApplication::ApplyPreferences()
{
    if (SoundSystem* sounds = SoundSystem::Current())
        sounds->SetEnabled(PreferenceCatalogue::GetBoolean("EnableSounds"));
    ScreenCanvas* screen = ScreenCanvas::Current();
    const bool landscape = PreferenceCatalogue::GetBoolean("Landscape");
    const u32 previous = orientation;
    orientation = landscape ? 1 : 0;
    forms.SetOrientation(orientation);

    Form* mapScreen = forms.OpenForm("MapScreen");
    Form* battleScreen = forms.OpenForm("BattleScreen");
    if (screen && screen->Orientation() != orientation && (mapScreen || battleScreen))
    {
        // The open screens are built anew from the layout of the new orientation.
        if (mapScreen)
            mapScreen->Close();
        if (battleScreen)
            battleScreen->Close();
        forms.ReleaseHiddenForms();
        screen->SetOrientation(orientation);
        forms.ResolveRecords();
        for (const char* name : {"MapScreen", "BattleScreen"})
            if ((name[0] == 'M' ? mapScreen : battleScreen) != nullptr)
                if (Form* rebuilt = forms.ShowForm(name))
                {
                    // The map screen reads the current player's display anew as it opens.
                    if (auto* map = dynamic_cast<MapScreen*>(rebuilt))
                        map->Refresh();
                    else if (auto* battle = dynamic_cast<BattleScreen*>(rebuilt))
                    {
                        // The battle and its field stay: the screen shows them again in its mode.
                        if (BattleScreen::IsBattleMode())
                            battle->ShowBattle();
                        else
                            battle->ShowFortress();
                    }
                    else
                        rebuilt->Open();
                }
    }
    else if (orientation != previous)
    {
        // No screen to turn now (they turn when next shown), but the forms made from here on take
        // the layout of the new orientation, and the hidden ones made for the old go.
        forms.ReleaseHiddenForms();
        forms.ResolveRecords();
    }
    // The game screens that exist, open or not, take the preferences.
    if (MapScreen* map = MapScreen::Current())
        map->ApplySettings();
    if (BattleScreen* battle = BattleScreen::Current())
        battle->ApplySettings();
}

Form* GameApplication::ShowBattleScreen()
{
    forms.ReleaseHiddenForms();
    return forms.ShowForm("BattleScreen");
}

Form* GameApplication::ShowMapScreen()
{
    forms.ReleaseHiddenForms();
    Form* form = forms.ShowForm("MapScreen");
    if (ScreenCanvas* screen = ScreenCanvas::Current())
        screen->SetOrientation(orientation);
    return form;
}
