#pragma once

// What the form viewer's "--dump" prints after each line of a script: one JSON object a line for
// every named component of the visible forms, bottom to top and in the order of their trees:
//     {"line":3,"path":"TradeDialog.Goods.Grain.SellLabel","class":"Label","visible":true,
//      "enabled":true,"caption":"10"}
// "caption" is the text a label shows (any other component's caption when it has one), "check"
// a check box's state, and "quantities" what a supplies or army panel shows, by the supply's or
// unit type's identifier ({"Crowns":1500,"Grain":200}), the panel's filter applied and zeroes left
// out.

#include <string>

class Application;

class FormDump
{
public:
    static std::string Lines(const Application& application, int line);
    // The text as a JSON string, quotes included.
    static std::string Quoted(const char* text);
};
