#pragma once

// The records that the game's own classes read by name into forms they make themselves, rather
// than records that become forms of their type: "CommonDialog" (the shared layout loaded into
// every common dialog), "MessageBox" (built for each message) and "EntityPopup" (built for each
// entity explained). Built by their type they would be plain dialogs whose buttons connect to
// actions only the game's classes have, or no form at all, so the check of form records (formview
// check, the test of every shipped form) builds them here instead, as the game does.

class Form;
class Node;

class DefinitionForms
{
public:
    // Whether the record is a top-level record of one of those names.
    static bool Covers(const Node& record);
    // A closed form built from the Library's record of the record's name as the game builds it;
    // null when it is none of them or lacks a child its class requires (noted as a load warning).
    // The caller deletes the form.
    static Form* Make(const Node& record);
};
