#include "ui/popups/StorageFullNotice.h"

#include "engine/storage/Files.h"
#include "engine/text/Localization.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

StorageFullNotice::StorageFullNotice()
{
    Files::S().recovered.Add(this, [this] { Rearm(); });
}

void StorageFullNotice::Show()
{
    if (!m_isTold) Answer();
}

void StorageFullNotice::Answer()
{
    if (!UIManager::Exists()) return;
    UIManager::S().ShowMessage(Term("InsufficientStorage"), Term("InsufficientStorageWords"));
    m_isTold = true;
}

} // namespace Palwick
