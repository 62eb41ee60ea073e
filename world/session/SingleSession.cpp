/*
 * A session with one human player. The constructor makes the human, adds it to the base's players,
 * then lets the base add the rest. The human's reference is saved and loaded after the base's
 * references.
 */
#include "world/session/SingleSession.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/players/HumanPlayer.h"

SingleSession::SingleSession(Map* map, Character* character, DifficultyLevel* level)
    : Session(ClassNameText, map)
{
    human = new HumanPlayer(character, level);
    // A player the session cannot take leaves it unusable.
    (void)AddPlayer(human);
    CreatePlayers();
}

SingleSession::SingleSession(u32 id, LoadTag tag) : Session(id, tag) {}

void SingleSession::LoadReferences(InStream& stream)
{
    Session::LoadReferences(stream);
    // When the base's read failed, the human stays null.
    if (!stream.ReadFailed())
        human = ReadOwnPlayer(stream);
}

void SingleSession::SaveReferences(OutStream& stream) const
{
    Session::SaveReferences(stream);
    WriteObjectReference(stream, human);
}

void SingleSession::ForgetPlayer(const Player* player)
{
    if (human == player)
        human = nullptr;
}
