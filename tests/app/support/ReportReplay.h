#pragma once

class Application;
class ReportDialog;
class Session;

// Shows a restored game's report for its current player, with cards made besides for every other
// player's records (a report can meet any of them), paints it, closes it and deletes those cards.
// Returns how many cards the closed report still keeps: none, when it let its own go.
int ShowReportWithEveryCard(ReportDialog& report, Session& session, Application& application);
