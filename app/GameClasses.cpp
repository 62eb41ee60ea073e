/*
 * Registers the program's classes in one pass and connects the game's panels and controls to the
 * dialogs and map screen they open. Three constant tables pair a registered name with a factory.
 * Each factory is a template instance that makes a new descriptor for one type under the name it
 * is given. Register first has the world's loader register its persistent classes with the store.
 * It then sets the static openers of the cards and controls, and only then walks the form, control
 * and look tables in that order. A table's name need not be its type's name: "PrefsPage" makes a
 * Frame, and "MainCard" is registered with MainCardLook.
 */
#include "app/GameClasses.h"

#include "app/MapScreenHook.h"
#include "app/cards/BusinessCard.h"
#include "app/cards/CharacterCard.h"
#include "app/cards/CharacterRollout.h"
#include "app/cards/CreditRollout.h"
#include "app/cards/DiplomacyCard.h"
#include "app/cards/MainCardLook.h"
#include "app/cards/MapCard.h"
#include "app/cards/MapRollout.h"
#include "app/controls/AllocateControl.h"
#include "app/controls/CreditsRecord.h"
#include "app/controls/LandControl.h"
#include "app/controls/ListRollout.h"
#include "app/controls/MenuFrame.h"
#include "app/controls/NumberControl.h"
#include "app/controls/PageButtons.h"
#include "app/controls/RecruitControl.h"
#include "app/controls/RelationControl.h"
#include "app/controls/Rollout.h"
#include "app/controls/SpinControl.h"
#include "app/controls/TradeControl.h"
#include "app/controls/TransferControl.h"
#include "app/controls/UnitControl.h"
#include "app/controls/ValueControl.h"
#include "app/dialogs/AllocateDialog.h"
#include "app/dialogs/AttackDialog.h"
#include "app/dialogs/AutoTradeDialog.h"
#include "app/dialogs/BattleDialog.h"
#include "app/dialogs/CharacterDialog.h"
#include "app/dialogs/ConsoleDialog.h"
#include "app/dialogs/CreditsMessage.h"
#include "app/dialogs/DefeatDialog.h"
#include "app/dialogs/DefendDialog.h"
#include "app/dialogs/DemandDialog.h"
#include "app/dialogs/DiplomacyDialog.h"
#include "app/dialogs/DisbandDialog.h"
#include "app/dialogs/EntityPopup.h"
#include "app/dialogs/FortressDialog.h"
#include "app/dialogs/GiftDialog.h"
#include "app/dialogs/HelpDialog.h"
#include "app/dialogs/LandsDialog.h"
#include "app/dialogs/LongBattleDialog.h"
#include "app/dialogs/MilitaryDialog.h"
#include "app/dialogs/OptionsDialog.h"
#include "app/dialogs/PrefsDialog.h"
#include "app/dialogs/ProductionDialog.h"
#include "app/dialogs/RecruitDialog.h"
#include "app/dialogs/RelationsDialog.h"
#include "app/dialogs/ReportDialog.h"
#include "app/dialogs/RobberyDialog.h"
#include "app/dialogs/ScoutDialog.h"
#include "app/dialogs/ScoutSuccessDialog.h"
#include "app/dialogs/StatusDialog.h"
#include "app/dialogs/SystemDialog.h"
#include "app/dialogs/TradeDialog.h"
#include "app/dialogs/TransferDialog.h"
#include "app/dialogs/TurnDialog.h"
#include "app/dialogs/UpkeepDialog.h"
#include "app/dialogs/VictoryDialog.h"
#include "app/panels/ArmyInfo.h"
#include "app/panels/ArmyInfoLook.h"
#include "app/panels/BattleSummary.h"
#include "app/panels/ConstructionSummary.h"
#include "app/panels/EntityInfo.h"
#include "app/panels/EntityInfoLook.h"
#include "app/panels/LandBrief.h"
#include "app/panels/LandInfo.h"
#include "app/panels/LandInfoLook.h"
#include "app/panels/LandSummary.h"
#include "app/panels/PlayerInfo.h"
#include "app/panels/PlayerInfoLook.h"
#include "app/panels/SuppliesInfo.h"
#include "app/panels/SuppliesInfoLook.h"
#include "app/screens/BattleScreen.h"
#include "app/screens/CharacterSelection.h"
#include "app/screens/FameMenu.h"
#include "app/screens/MainMenu.h"
#include "app/screens/MainScreen.h"
#include "app/screens/MapScreen.h"
#include "app/screens/MapSelection.h"
#include "app/screens/NewGameMenu.h"
#include "app/screens/SplashScreen.h"
#include "app/views/BattleView.h"
#include "app/views/MapView.h"
#include "app/views/MiniView.h"
#include "ui/app/Application.h"
#include "ui/components/ControlClass.h"
#include "ui/components/Frame.h"
#include "ui/forms/FormClass.h"
#include "ui/looks/LookClass.h"
#include "ui/looks/StyleManager.h"
#include "world/startup/GameLoader.h"

#include <initializer_list>

namespace
{
// A registered name and the descriptor that makes its class.
template <class Descriptor> struct Entry
{
    // The name passed to make, under which the descriptor is registered; the tables use string
    // literals, so it stays valid for the whole program.
    const char* name;
    // Returns a newly allocated descriptor; Register passes it straight to its registry and keeps
    // no pointer to it.
    Descriptor* (*make)(const char* name);
};

// A capture-free function, so its address fits the plain function pointer of an Entry and the
// tables can stay constant aggregates; one instance is made for each form type listed.
template <class T> FormClass* NewFormClass(const char* name)
{
    return new FormClassOf<T>(name);
}

// The same for controls; T may be a framework class registered under a game name, as Frame is
// under "PrefsPage".
template <class T> ControlClass* NewControlClass(const char* name)
{
    return new ControlClassOf<T>(name);
}

// The same for looks, whose names follow the controls they dress rather than the look types.
template <class T> LookClass* NewLookClass(const char* name)
{
    return new LookClassOf<T>(name);
}

// The game's screens and dialogs, in registration order: {"MapScreen", &NewFormClass<MapScreen>}.
const std::initializer_list<Entry<FormClass>> FormClasses = {
    {"AllocateDialog", &NewFormClass<AllocateDialog>},
    {"AttackDialog", &NewFormClass<AttackDialog>},
    {"AutoTradeDialog", &NewFormClass<AutoTradeDialog>},
    {"BattleDialog", &NewFormClass<BattleDialog>},
    {"BattleScreen", &NewFormClass<BattleScreen>},
    {"ConsoleDialog", &NewFormClass<ConsoleDialog>},
    {"CharacterDialog", &NewFormClass<CharacterDialog>},
    {"DefeatDialog", &NewFormClass<DefeatDialog>},
    {"DefendDialog", &NewFormClass<DefendDialog>},
    {"DemandDialog", &NewFormClass<DemandDialog>},
    {"DiplomacyDialog", &NewFormClass<DiplomacyDialog>},
    {"DisbandDialog", &NewFormClass<DisbandDialog>},
    {"FortressDialog", &NewFormClass<FortressDialog>},
    {"GiftDialog", &NewFormClass<GiftDialog>},
    {"HelpDialog", &NewFormClass<HelpDialog>},
    {"LandsDialog", &NewFormClass<LandsDialog>},
    {"LongBattleDialog", &NewFormClass<LongBattleDialog>},
    {"MapScreen", &NewFormClass<MapScreen>},
    {"MainScreen", &NewFormClass<MainScreen>},
    {"MilitaryDialog", &NewFormClass<MilitaryDialog>},
    {"OptionsDialog", &NewFormClass<OptionsDialog>},
    {"PrefsDialog", &NewFormClass<PrefsDialog>},
    {"ProductionDialog", &NewFormClass<ProductionDialog>},
    {"RecruitDialog", &NewFormClass<RecruitDialog>},
    {"RelationsDialog", &NewFormClass<RelationsDialog>},
    {"ReportDialog", &NewFormClass<ReportDialog>},
    {"RobberyDialog", &NewFormClass<RobberyDialog>},
    {"ScoutDialog", &NewFormClass<ScoutDialog>},
    {"ScoutSuccessDialog", &NewFormClass<ScoutSuccessDialog>},
    {"SplashScreen", &NewFormClass<SplashScreen>},
    {"StatusDialog", &NewFormClass<StatusDialog>},
    {"SystemDialog", &NewFormClass<SystemDialog>},
    {"TradeDialog", &NewFormClass<TradeDialog>},
    {"TransferDialog", &NewFormClass<TransferDialog>},
    {"TurnDialog", &NewFormClass<TurnDialog>},
    {"UpkeepDialog", &NewFormClass<UpkeepDialog>},
    {"VictoryDialog", &NewFormClass<VictoryDialog>},
};

// The game's controls, in registration order; a name may make a framework class under another
// name: {"PrefsPage", &NewControlClass<Frame>}.
const std::initializer_list<Entry<ControlClass>> ControlClasses = {
    {"AllocateControl", &NewControlClass<AllocateControl>},
    {"ArmyInfo", &NewControlClass<ArmyInfo>},
    {"BattleSummary", &NewControlClass<BattleSummary>},
    {"BattleView", &NewControlClass<BattleView>},
    {"BusinessCard", &NewControlClass<BusinessCard>},
    {"CreditsRecord", &NewControlClass<CreditsRecord>},
    {"CharacterCard", &NewControlClass<CharacterCard>},
    {"CharacterRollout", &NewControlClass<CharacterRollout>},
    {"CharacterSelection", &NewControlClass<CharacterSelection>},
    {"ConstructionSummary", &NewControlClass<ConstructionSummary>},
    {"CreditRollout", &NewControlClass<CreditRollout>},
    {"EntityInfo", &NewControlClass<EntityInfo>},
    {"FameMenu", &NewControlClass<FameMenu>},
    {"PrefsPage", &NewControlClass<Frame>},
    {"LandBrief", &NewControlClass<LandBrief>},
    {"LandInfo", &NewControlClass<LandInfo>},
    {"LandSummary", &NewControlClass<LandSummary>},
    {"ListRollout", &NewControlClass<ListRollout>},
    {"MainMenu", &NewControlClass<MainMenu>},
    {"MapCard", &NewControlClass<MapCard>},
    {"MapRollout", &NewControlClass<MapRollout>},
    {"MapSelection", &NewControlClass<MapSelection>},
    {"MapView", &NewControlClass<MapView>},
    {"MenuFrame", &NewControlClass<MenuFrame>},
    {"MiniView", &NewControlClass<MiniView>},
    {"NewGameMenu", &NewControlClass<NewGameMenu>},
    {"NumberControl", &NewControlClass<NumberControl>},
    {"PageButtons", &NewControlClass<PageButtons>},
    {"PlayerInfo", &NewControlClass<PlayerInfo>},
    {"RecruitControl", &NewControlClass<RecruitControl>},
    {"Rollout", &NewControlClass<Rollout>},
    {"SpinControl", &NewControlClass<SpinControl>},
    {"SuppliesInfo", &NewControlClass<SuppliesInfo>},
    {"TransferControl", &NewControlClass<TransferControl>},
    {"TradeControl", &NewControlClass<TradeControl>},
    {"ValueControl", &NewControlClass<ValueControl>},
};

// The looks of the game's panels and cards, in registration order, under their controls' class
// names: {"EntityInfo", &NewLookClass<EntityInfoLook>}.
const std::initializer_list<Entry<LookClass>> LookClasses = {
    {"ArmyInfo", &NewLookClass<ArmyInfoLook>},     {"EntityInfo", &NewLookClass<EntityInfoLook>},
    {"LandInfo", &NewLookClass<LandInfoLook>},     {"MainCard", &NewLookClass<MainCardLook>},
    {"PlayerInfo", &NewLookClass<PlayerInfoLook>}, {"SuppliesInfo", &NewLookClass<SuppliesInfoLook>},
};

// The land scrolled into the map view and selected there, so that the map screen's panels and
// actions follow it; nothing without a map view.
void PickLand(Land* land)
{
    // The request is dropped, not queued, when no map screen is current, so a land picked while
    // another screen is shown has no effect.
    if (MapScreenHook* screen = MapScreenHook::Current())
        screen->ShowLand(land);
}
} // namespace

// Answers false only when GameLoader::RegisterClasses fails; in that case no opener is set and no
// form, control or look class is registered. Otherwise the answer is true.
bool GameClasses::Register(ObjectStore& store, Application& application, StyleManager& styles)
{
    // Runs before anything else, so a refusal leaves the Application and the style manager
    // untouched.
    if (!GameLoader::RegisterClasses(store))
        return false;
    // A press on an entity's panel explains the entity in its popup.
    EntityInfo::SetPopupOpener(&EntityPopup::Show);
    // The recruit and transfer controls' "ShowInfo" opens the unit type's sheet.
    UnitControl::SetInfoOpener(&MilitaryDialog::Run);
    // A row of the lands dialog shows its land on the map screen.
    LandControl::SetLandPicker(&PickLand);
    // A hold on a character card shows the character's sheet; a credits line or card its popup.
    CharacterCard::SetCharacterViewer(&CharacterDialog::Run);
    CreditsRecord::SetCreditsOpener(&CreditsMessage::Run);
    // A relation row's tap opens the diplomacy dialog for its player.
    RelationControl::SetPlayerOpener(&RelationsDialog::OpenDiplomacy);
    // A diplomatic card of the turn report opens it for the record's sender.
    DiplomacyCard::SetPlayerOpener(&DiplomacyDialog::Run);
    // Each entry's factory is called with that entry's own name, so {"BattleDialog",
    // &NewFormClass<BattleDialog>} registers FormClassOf<BattleDialog>("BattleDialog").
    // Registration follows table order, and what the registry answers is not checked.
    for (const Entry<FormClass>& entry : FormClasses)
        application.RegisterFormClass(entry.make(entry.name));
    // Here {"PrefsPage", &NewControlClass<Frame>} yields ControlClassOf<Frame>("PrefsPage"), so a
    // record naming PrefsPage is built as a plain Frame.
    for (const Entry<ControlClass>& entry : ControlClasses)
        application.RegisterControlClass(entry.make(entry.name));
    // Looks go to the style manager rather than the Application, keyed by the names of the
    // controls they dress.
    for (const Entry<LookClass>& entry : LookClasses)
        styles.AddLookClass(entry.make(entry.name));
    // Reached only after all three tables are walked in full; no step after the store's can make
    // Register answer false.
    return true;
}
