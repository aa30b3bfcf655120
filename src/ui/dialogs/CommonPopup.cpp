/*
 * Lays out every line the message might need, with the coin lines hidden, and lets OnShowing
 * choose between a plain message and a reward.
 */
#include "ui/dialogs/CommonPopup.h"

#include "ui/kit/Kit.h"

namespace Palwick {

View CommonPopup::Layout()
{
    // clang-format off
    return Dialog(Title(Term("Message")).As("TextTitle", m_textTitle),
        Column(Space::Large,
            Body("").As("TextContent", m_textContent),
            Body(Term("You got coins")).As("TextCoins", m_textCoins).Hidden(),
            Display("").As("TextPicCoins", m_textPicCoins).Hidden(),
            PrimaryButton(Term("OK")).As("ButtonDone", m_textButtonTitle).OnClick(Closing(false))));
    // clang-format on
}

void CommonPopup::OnShowing(const Args& inData)
{
    // With any other number of arguments the dialog keeps the texts from Layout.
    if (inData.Size() != 3) return;
    const auto content = inData.GetOr<std::string>(1);
    const std::string translated = Term(content);
    // The text is first tried as a term; if that yields nothing, it is shown as it came.
    m_textContent->SetText(translated.empty() ? content : translated);
    m_textContent->SetActive(!content.empty());

    const int coins = inData.GetOr<int>(2);
    if (coins == 0) {
        const auto title = inData.GetOr<std::string>(0);
        m_textTitle->SetText(title.empty() ? Term("Message") : title);
        return;
    }
    // With coins the opener's title is not used.
    m_textTitle->SetText(Term("Congratulations"));
    m_textPicCoins->SetText("#coin# " + Gain(coins));
    m_textPicCoins->SetActive(true);
    // The stock line about coins stands in only when the opener gave no text.
    m_textCoins->SetActive(content.empty());
    m_textButtonTitle->SetText(Term("Claim"));
}

} // namespace Palwick
