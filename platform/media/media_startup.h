// Starting and ending the media layer at program start and exit. Three steps can fail, each
// with its own message to the user: the media library itself, panoramas, and movie playing.
// The back end is an interface so that tests can make any step fail.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class MediaStep { kCore = 1, kPanorama = 2, kMovies = 3 };

class MediaBackend {
  public:
    virtual ~MediaBackend() = default;
    virtual bool StartCore() = 0;
    virtual std::string Version() = 0;  // "6.4.2"; asked once the core has started
    virtual bool StartPanorama() = 0;
    virtual bool StartMovies() = 0;
    virtual void StopMovies() = 0;
    virtual void StopCore() = 0;
    virtual void ReleasePanorama() = 0;
};

// Qt Multimedia on GStreamer, with our own panorama view over pictures.
class QtMediaBackend : public MediaBackend {
  public:
    // Selects the GStreamer back end and checks that Qt Multimedia has a back end at all.
    bool StartCore() override;
    std::string Version() override;
    // Panoramas are wide pictures: the PNG and JPEG readers must be there.
    bool StartPanorama() override;
    // Movies play through GStreamer; without its playing, demuxing and decoding plug-ins Qt's
    // player would crash on its first movie, so their absence fails this step instead.
    bool StartMovies() override;
    void StopMovies() override {}
    void StopCore() override {}
    void ReleasePanorama() override {}
};

struct MediaStartupResult {
    // 0 nothing started (the core failed), 1 the panorama step failed, 2 the movie step
    // failed, 3 everything started.
    int state = 0;
    std::optional<MediaStep> failedStep;
    std::string version;  // empty when the core did not start
};

// Called before each step, so that the caller can report progress in order; before the
// panorama and movie steps the version is known.
using MediaStepObserver = std::function<void(MediaStep step, const std::string& version)>;

MediaStartupResult MediaStartup(MediaBackend& backend, const MediaStepObserver& beforeStep = {});

// Undoes a start-up that reached the given state: state 3 stops movies, state 2 stops the
// core, and every state above 0 releases panoramas.
void MediaShutdown(MediaBackend& backend, int state);

}  // namespace platform
