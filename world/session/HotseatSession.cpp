/*
 * Runs a session of two human players on one machine, each a HumanPlayer at the same difficulty.
 * Both are stored as references after the base session's own.
 */
#include "world/session/HotseatSession.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/players/HumanPlayer.h"

HotseatSession::HotseatSession(Map* map, Character* first, Character* second, DifficultyLevel* level)
    : Session(ClassNameText, map)
{
    firstHuman = new HumanPlayer(first, level);
    secondHuman = new HumanPlayer(second, level);
    // A player the session cannot take leaves it unusable.
    (void)AddPlayer(firstHuman);
    (void)AddPlayer(secondHuman);
    CreatePlayers();
}

HotseatSession::HotseatSession(u32 id, LoadTag tag) : Session(id, tag) {}

void HotseatSession::LoadReferences(InStream& stream)
{
    Session::LoadReferences(stream);
    // Each reference is read only while the stream is still good, so a failed read leaves the
    // pointers after it unassigned. The order matches SaveReferences.
    if (!stream.ReadFailed())
        firstHuman = ReadOwnPlayer(stream);
    if (!stream.ReadFailed())
        secondHuman = ReadOwnPlayer(stream);
}

void HotseatSession::SaveReferences(OutStream& stream) const
{
    Session::SaveReferences(stream);
    WriteObjectReference(stream, firstHuman);
    WriteObjectReference(stream, secondHuman);
}

void HotseatSession::ForgetPlayer(const Player* player)
{
    // Whichever pointer refers to the player is cleared, so the session keeps no reference to it.
    if (firstHuman == player)
        firstHuman = nullptr;
    if (secondHuman == player)
        secondHuman = nullptr;
}
