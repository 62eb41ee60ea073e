#pragma once

// The texts of game events and the world's pictures by name.
//
// Event texts come from the string tables' section "World"; a missing key shows as the key. They
// are data, and some of them are templates with one argument (a land's name, an amount of money),
// which their callers fill through TextTemplate: a text that does not fit its argument is shown as
// it stands.

class Icon;
class Picture;

// The "World" text of the key, or the key itself when the tables lack it or none exist.
const char* WorldText(const char* key);

// The world's picture of that name; none without a world or when its table lacks the name.
Picture* WorldPicture(const char* name);

// The world's icon of that name; none without a world or when its table lacks the name.
Icon* WorldIcon(const char* name);
