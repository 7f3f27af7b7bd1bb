// SPDX-License-Identifier: MIT
#include "app/canberrasound.h"

#include <QByteArray>
#include <QCoreApplication>

#include <canberra.h>

namespace {

constexpr auto kEventId = "complete";
// Read by people (a screen reader, a visual bell), so in their language.
constexpr auto kEventDescription = QT_TRANSLATE_NOOP("CanberraSound", "Transcription finished");
constexpr auto kApplicationName = "Quorvel";
constexpr auto kApplicationId = "io.github.quorvel.Quorvel";
constexpr auto kIconName = "quorvel";

} // namespace

CanberraSound::CanberraSound() = default;

CanberraSound::~CanberraSound()
{
    if (m_context)
        ca_context_destroy(m_context);
}

void CanberraSound::play()
{
    // The context connects to the sound server on first use only, so a run without finished
    // jobs never talks to it.
    if (!m_context) {
        if (ca_context_create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            return;
        }
        ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, kApplicationName, CA_PROP_APPLICATION_ID,
                                kApplicationId, CA_PROP_APPLICATION_ICON_NAME, kIconName, nullptr);
    }
    // Asynchronous: returns at once; a missing sound server or theme only makes this fail.
    const QByteArray description = QCoreApplication::translate("CanberraSound", kEventDescription).toUtf8();
    ca_context_play(m_context, 0, CA_PROP_EVENT_ID, kEventId, CA_PROP_EVENT_DESCRIPTION, description.constData(),
                    nullptr);
}
