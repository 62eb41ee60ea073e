// Fills arbitrary templates with arbitrary arguments, as data texts reach the formatter. The first
// byte gives the number of arguments (0 to 3, low two bits) and their kinds (a number where bit
// 2 + i is set, else a text); the next four bytes a number; the rest is the template. A template
// that matches is filled within the length limit; one that does not is shown exactly as written.

#include "foundation/memory/MallocHeap.h"
#include "foundation/text/String.h"
#include "foundation/text/TextTemplate.h"

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const u8* data, size_t size)
{
    static MallocHeap heap;
    heap.MakeCurrent();
    if (size < 5 || size > 4096)
        return 0;
    const u8 shape = data[0];
    i32 number = 0;
    std::memcpy(&number, data + 1, sizeof number);
    const std::string format(reinterpret_cast<const char*>(data + 5), size - 5);

    const u16 count = shape & 3;
    TemplateArgument arguments[3] = {number, number, number};
    for (u16 i = 0; i < count; ++i)
        if (!(shape & (4 << i)))
            arguments[i] = TemplateArgument("Thornmarch");

    String out;
    if (!TextTemplate::Fill(out, format.c_str(), arguments, count))
        return 0;
    const char* text = out.CStr() ? out.CStr() : "";
    if (TextTemplate::Matches(format.c_str(), arguments, count))
    {
        if (std::strlen(text) > TextTemplate::MaxLength)
            std::abort();
    }
    else if (std::strcmp(text, format.c_str()) != 0)
        std::abort();
    return 0;
}
