// Text typed or pasted into an IBAN field.
#include "FuzzSupport.h"
#include "widgets/IbanValidator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const IbanValidator validator;
    QString input = QString::fromUtf8(FuzzSupport::bytes(data + 1, size - 1));
    // The caret anywhere in the text, as the field reports it.
    int pos = input.isEmpty() ? 0 : int(data[0]) % int(input.size() + 1);
    const QValidator::State state = validator.validate(input, pos);
    if (pos < 0 || pos > input.size())
        __builtin_trap();
    if (state == QValidator::Acceptable) {
        // An accepted text is accepted again unchanged.
        QString again = input;
        int againPos = pos;
        if (validator.validate(again, againPos) != QValidator::Acceptable || again != input)
            __builtin_trap();
    }
    IbanValidator::grouped(input);
    return 0;
}
