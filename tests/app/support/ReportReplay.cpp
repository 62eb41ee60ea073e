/*
 * Test helper that opens, paints and closes a restored game's report while extra cards exist for
 * the other players' records.
 */
#include "tests/app/support/ReportReplay.h"

#include "app/cards/RecordCards.h"
#include "app/cards/ReportCard.h"
#include "app/dialogs/ReportDialog.h"
#include "ui/app/Application.h"
#include "world/players/Player.h"
#include "world/records/Record.h"
#include "world/session/Session.h"

#include <vector>

int ShowReportWithEveryCard(ReportDialog& report, Session& session, Application& application)
{
    report.BuildPages();
    std::vector<ReportCard*> others;
    // Null players and null records are skipped, and so are records that CreateCard makes no card
    // for.
    for (Player* player : session.GetPlayers())
        if (player && player != session.GetCurrentPlayer())
            for (Record* record : player->GetRecords())
                if (ReportCard* card = record ? RecordCards::CreateCard(report, *record) : nullptr)
                    others.push_back(card);
    report.SetModal(false);
    report.Open();
    application.Update();
    report.Close();
    // The count is taken after Close but before the extra cards are deleted.
    const int kept = report.CardCount();
    for (ReportCard* card : others)
        delete card;
    return kept;
}
