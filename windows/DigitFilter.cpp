#include "DigitFilter.h"

#include "KeyFilter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

// X11 gives these keys a text of their own ("\x7f", "\t"), but they are editing and focus keys,
// not typed characters.
bool IsEditingKey(int key) {
    return key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

} // namespace

bool TDigitFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsEditingKey(key->key()) && !AcceptText(key->text().toStdU32String()))
            return true;
    } else if (event->type() == QEvent::InputMethod) {
        // A compose sequence or an input method commits its text without a key press.
        const auto* input = static_cast<QInputMethodEvent*>(event);
        if (!AcceptText(input->commitString().toStdU32String()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
