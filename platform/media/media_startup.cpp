/*
 * Starts the media layer in three ordered steps and, for Qt, finds out whether each can work
 * before anything is played. MediaStartup stops at the first step that fails and records it with a
 * state number, which MediaShutdown later uses to choose what to release. The movie step only
 * looks for plug-in files in the folders GStreamer would search; it loads none of them.
 */
#include "platform/media/media_startup.h"

#include <QDir>
#include <QImageReader>
#include <QMediaFormat>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <initializer_list>

#include "platform/speech/qt_media_environment.h"

namespace platform {

namespace {

// GStreamer plug-ins our movies need, each as alternatives (a plug-in was renamed in 1.22).
const std::initializer_list<std::initializer_list<const char*>> kMoviePlugins = {
    {"coreelements"}, {"playback"}, {"typefindfunctions"},
    {"isomp4"},       {"jpeg"},     {"videoconvertscale", "videoconvert"},
};

// The folders GStreamer loads plug-ins from, by its own rules: a system path set in the
// environment takes the place of the installed folders, and GST_PLUGIN_PATH comes on top.
QStringList PluginFolders() {
    QStringList folders;
    for (const char* variable : {"GST_PLUGIN_PATH_1_0", "GST_PLUGIN_PATH"}) {
        folders += qEnvironmentVariable(variable).split(':', Qt::SkipEmptyParts);
    }
    for (const char* variable : {"GST_PLUGIN_SYSTEM_PATH_1_0", "GST_PLUGIN_SYSTEM_PATH"}) {
        // A variable that is set but empty counts as well: the installed folders are then left out
        // and only those collected above remain.
        if (qEnvironmentVariableIsSet(variable)) {
            return folders + qEnvironmentVariable(variable).split(':', Qt::SkipEmptyParts);
        }
    }
    const QString arch = QStringLiteral(DRAVIMOX_LIBRARY_ARCH);
    if (!arch.isEmpty()) folders << "/usr/lib/" + arch + "/gstreamer-1.0";
    folders << "/usr/lib/gstreamer-1.0"
            << "/usr/lib64/gstreamer-1.0"
            << "/usr/local/lib/gstreamer-1.0";
    return folders;
}

// Tests for the file's presence only; "isomp4" is looked up as libgstisomp4.so, and the first
// folder that has it settles the answer.
bool HasPlugin(const QStringList& folders, const char* name) {
    const QString file = QStringLiteral("libgst%1.so").arg(QLatin1String(name));
    for (const QString& folder : folders) {
        if (QDir(folder).exists(file)) return true;
    }
    return false;
}

}  // namespace

bool QtMediaBackend::StartCore() {
    // The selection has to precede the QMediaFormat query, because that query makes Qt load its
    // back end. An empty list of decodable formats is taken as having none.
    SelectQtMediaBackend();
    return !QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty();
}

// qVersion() reports the Qt library loaded at run time, not the one compiled against.
std::string QtMediaBackend::Version() { return qVersion(); }

bool QtMediaBackend::StartPanorama() {
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    return formats.contains("png") && formats.contains("jpeg");
}

bool QtMediaBackend::StartMovies() {
    const QStringList folders = PluginFolders();
    for (const auto& alternatives : kMoviePlugins) {
        // Every group must be met, but one name is enough for it: videoconvert alone satisfies the
        // last group.
        bool found = false;
        for (const char* name : alternatives) found = found || HasPlugin(folders, name);
        if (!found) return false;
    }
    return true;
}

MediaStartupResult MediaStartup(MediaBackend& backend, const MediaStepObserver& beforeStep) {
    MediaStartupResult result;
    // Reads result by reference, so the observer gets an empty version before the core step and
    // the real one afterwards.
    const auto before = [&](MediaStep step) {
        if (beforeStep) beforeStep(step, result.version);
    };
    before(MediaStep::kCore);
    if (!backend.StartCore()) {
        result.failedStep = MediaStep::kCore;
        return result;
    }
    // Must stay ahead of the next observer call, which already reports the version.
    result.version = backend.Version();
    before(MediaStep::kPanorama);
    if (!backend.StartPanorama()) {
        result.state = 1;
        result.failedStep = MediaStep::kPanorama;
        return result;
    }
    before(MediaStep::kMovies);
    if (!backend.StartMovies()) {
        result.state = 2;
        result.failedStep = MediaStep::kMovies;
        return result;
    }
    result.state = 3;
    return result;
}

void MediaShutdown(MediaBackend& backend, int state) {
    if (state == 3) backend.StopMovies();
    if (state == 2) backend.StopCore();
    if (state > 0) backend.ReleasePanorama();
}

}  // namespace platform
