#pragma once
// A polygon command's own preview window: Form2 names it while the command runs, and it is
// destroyed when the command ends, whether it finished or an error ended it.
#include "app/WindowSet.h"
#include "preview/TForm2.h"

class CommandPreview {
public:
    CommandPreview() { Form2 = new TForm2; }
    ~CommandPreview()
    {
        delete Form2;
        Form2 = nullptr;
    }
    CommandPreview(const CommandPreview&) = delete;
    CommandPreview& operator=(const CommandPreview&) = delete;
};
