#include "world/fortress/PieceGraphics.h"

#include "foundation/datatree/Node.h"

PieceGraphics::PieceGraphics(const Node* node)
{
    if (node)
        familyName = node->GetText(0);
}

PieceGraphics::~PieceGraphics() = default;
