#pragma once

#include "desktop/stand_ins/dialogs/dialog.h"

namespace desktop {

// A plain list, in pages.
class ListDialog : public Dialog {
public:
    struct Row {
        std::string name;
        std::string value;
        bool done = false;  // Shows a tick in place of the value.
    };

    ListDialog(DialogKind kind, std::string title, std::vector<Row> rows);

private:
    void DrawContent(Canvas& canvas) override;
    void OnButton(DialogButton id) override;
    int PageCount() const;

    std::vector<Row> rows_;
    int page_ = 0;
};

}  // namespace desktop
