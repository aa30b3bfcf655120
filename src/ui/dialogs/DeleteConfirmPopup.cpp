/*
 * Uses one layout for two questions: OnShowing stores the flag and words the title, text and
 * confirm button to match it.
 */
#include "ui/dialogs/DeleteConfirmPopup.h"

#include "ui/kit/Kit.h"

namespace Palwick {

// The confirm button reads m_bDeleted when tapped, not when built, because the flag is not set
// until OnShowing.
View DeleteConfirmPopup::Layout()
{
    // clang-format off
    return Dialog(Title("").As("Title", m_textTitle),
        Column(Space::Large,
            Body("").As("TextContent", m_textContent),
            Row(Space::Medium,
                SecondaryButton(Term("Cancel")).Named("ButtonCancel").Grow().OnClick(ClosingWithAction("cancel")),
                PrimaryButton("").As("ButtonConfirm", m_textConfirm).Grow()
                    .OnClick(this, [this] { CloseWithAction(m_bDeleted ? "delete" : "restart"); }))));
    // clang-format on
}

void DeleteConfirmPopup::OnShowing(const Args& inData)
{
    m_bDeleted = inData.GetOr<bool>(0);
    const std::string verb = Term(m_bDeleted ? "Delete" : "Restart");
    m_textTitle->SetText(verb);
    m_textConfirm->SetText(verb);
    m_textContent->SetText(Term(m_bDeleted ? "Delete Confirm" : "Restart Confirm"));
}

} // namespace Palwick
