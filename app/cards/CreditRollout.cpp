/*
 * A CardRollout with nothing added; its summary is the card's caption.
 */
#include "app/cards/CreditRollout.h"

CreditRollout::CreditRollout(Frame* parent, const Node& node) : CardRollout(parent, node) {}
