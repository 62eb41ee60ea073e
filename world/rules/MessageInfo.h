#pragma once

// One entry of the world's message table: a child of the top-level "Messages" record whose name is
// the key, whose first value is the caption, the second the text and the third the dotted name of
// an optional picture. The texts are copied.

#include "foundation/text/String.h"

class Node;
class Picture;

class MessageInfo
{
public:
    explicit MessageInfo(const Node* node);

    const String& GetKey() const { return key; }
    const String& GetCaption() const { return caption; }
    const String& GetText() const { return text; }
    Picture* GetPicture() const { return picture; }

private:
    String key;
    String caption;
    String text;
    Picture* picture = nullptr;
};
