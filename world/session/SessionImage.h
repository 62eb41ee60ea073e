#pragma once

// What a restored image leaves that the game cannot use is deleted here, each object exactly once,
// by who owns what: the session owns its players and relations and unloads its map, which deletes
// the lands it holds with their fortresses; players outside the session own their records and
// lands outside the map their fortresses; records and fortresses held by nobody, relations the
// session did not keep and any other object belong to nobody and go on their own.

class ObjectStore;

class SessionImage
{
public:
    // Deletes the current session, then every object the store still holds; the store is empty
    // afterwards.
    static void DeleteAll(ObjectStore& store);
};
