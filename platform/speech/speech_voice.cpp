#include "platform/speech/speech_voice.h"

#include <QByteArray>
#include <QUuid>
#include <algorithm>

namespace platform {

namespace {

// Our own namespace for voice identities; never change it, stored records keep the results.
const QUuid kVoiceNamespace("{6f1b8a52-3c4e-4d7a-9b21-d5e0c7a4f3b8}");

}  // namespace

VoiceId VoiceIdFromName(std::string_view name) {
    const QUuid uuid = QUuid::createUuidV5(
        kVoiceNamespace, QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    const QByteArray bytes = uuid.toRfc4122();
    VoiceId id{};
    std::copy_n(reinterpret_cast<const uint8_t*>(bytes.constData()), id.size(), id.begin());
    return id;
}

}  // namespace platform
