#pragma once

// The texts of an instantiated template: every text of the template that names one of its
// parameters is handed the include's value for it. The pool is a table of pairs of text pointers
// (parameter name, value); it owns the pairs, not the texts.

#include "foundation/datatree/OwnedPairList.h"

class StringPool : public OwnedPairList
{
public:
    // The value paired with the first parameter equal to the text (same pointer or equal text);
    // the text itself when no parameter matches; null for null.
    const char* Intern(const char* text) const { return Substitute(text); }
};
