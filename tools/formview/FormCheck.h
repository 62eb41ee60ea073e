#pragma once

// The check of form records that the test of every shipped form and `formview check` share: each
// top-level record whose type is a registered form class is built (with the Application's load
// warnings collected), shown (a modal form without its loop), painted, closed and deleted (a
// record that a game class reads by name into forms of its own, DefinitionForms, is built by that
// class), and every place where the record asks for something that comes to nothing is reported
// as "FILE: RECORD/PATH: message":
//   - a top-level record whose type names no registered class (form or control) and no kind of
//     data record that the start-up reads by type;
//   - a child whose type names no control class, a connection or path that resolves to nothing;
//   - a child that the form's or a control's class requires but the record lacks (the record then
//     makes no form), a caption that does not fit the template arguments its class fills it with;
//   - a form without a style, or whose style has no look for the form's class;
//   - a dialog without a size once it is shown;
//   - a button whose look is not a button look.
// A top-level record of type "PopupMenu" (a menu the program builds by name, such as "GameMenu") is
// built as a popup menu and reported for its load warnings and a missing style.

#include <string>
#include <vector>

class Node;

class FormCheck
{
public:
    // The records of the document; `file` names it in the messages.
    static void CheckDocument(const std::string& file, const Node& document, std::vector<std::string>& out);
    static void CheckRecord(const std::string& file, const Node& record, std::vector<std::string>& out);
    static void CheckMenu(const std::string& file, const Node& record, std::vector<std::string>& out);
};
