#include "engine/gif/GifRecorder.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/gif/GifEncoder.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Shared by the recorder and its worker: the worker posts the result here and the recorder
// takes it on the main thread. A recorder that goes away sets `cancel` and waits.
struct GifRecorder::Job {
    std::atomic<bool> cancel{false};
    std::mutex mutex;
    bool done = false;
    std::vector<std::uint8_t> bytes;
    Result result;
};

GifRecorder::~GifRecorder() {
    StopWorker();
}

void GifRecorder::FrameSize(int cw, int ch, int& w, int& h) {
    if (cw >= 1082) {
        w = 540;
        h = std::max(1, static_cast<int>(std::lround(ch * 540.0 / cw)));
    } else {
        w = std::max(1, cw / 2);
        h = std::max(1, ch / 2);
    }
}

void GifRecorder::Record() {
    StopWorker();
    frames_.clear();
    sinceLast_ = 0;
    recording_ = true;
}

void GifRecorder::Pause() {
    recording_ = false;
}

bool GifRecorder::IsEncoding() const {
    if (!job_) return false;
    std::lock_guard lock(job_->mutex);
    return !job_->done;
}

void GifRecorder::Save(Progress progress, Result result) {
    recording_ = false;
    StopWorker();
    if (frames_.empty()) {
        if (result) result({});
        return;
    }
    auto job = std::make_shared<Job>();
    job->result = std::move(result);
    job_ = job;
    gif::EncodeOptions options;
    options.delayCentiseconds = gif::DelayFor(playbackFramePerSecond);
    options.loop = loop;
    options.threads = encoderThreads;
    options.progress = std::move(progress);
    options.cancel = &job->cancel;
    worker_ = std::thread([job, options, frames = std::move(frames_)]() mutable {
        // Behind the frame loop and the renderer's threads: the encoding may take longer on a
        // busy machine, the frames do not. Threads it starts inherit this.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
        std::string error;
        auto bytes = gif::Encode(frames, options, &error);
        if (!bytes) {
            if (!job->cancel) log::Errorf("GIF encoding failed: {}", error);
            bytes.emplace();
        }
        std::lock_guard lock(job->mutex);
        job->bytes = std::move(*bytes);
        job->done = true;
    });
    frames_.clear();
}

void GifRecorder::Update() {
    if (!job_) return;
    std::shared_ptr<Job> job = job_;
    {
        std::lock_guard lock(job->mutex);
        if (!job->done) return;
    }
    if (worker_.joinable()) worker_.join();
    job_.reset();
    if (job->result) job->result(std::move(job->bytes));
}

void GifRecorder::LateUpdate() {
    if (!recording_) return;
    const double interval = framePerSecond > 0 ? 1.0 / framePerSecond : 0.1;
    sinceLast_ += Time::unscaledDeltaTime();
    // The first frame at once, then one per interval (a little slack for the float sum).
    if (!frames_.empty() && sinceLast_ + 1e-4 < interval) return;
    if (!frames_.empty())
        sinceLast_ = std::max(0.0, sinceLast_ - interval);
    else
        sinceLast_ = 0;
    Capture();
}

void GifRecorder::Capture() {
    Camera* camera = capturedCamera;
    if (!camera) camera = gameObject().GetComponent<Camera>();
    if (!camera) camera = Camera::main();
    if (!camera) {
        log::Error("GIF recorder: no camera to record");
        recording_ = false;
        return;
    }
    int w = 0, h = 0;
    FrameSize(Screen::width(), Screen::height(), w, h);
    PixelImage frame = camera->RenderToImage(w, h);
    if (frame.Empty()) return;
    frame.MakeOpaque();
    // A window resized while recording: a GIF has one size, the newest frames win.
    if (!frames_.empty() &&
        (frames_.back().width != frame.width || frames_.back().height != frame.height))
        frames_.clear();
    frames_.push_back(std::move(frame));
    const std::size_t keep = static_cast<std::size_t>(std::max(1, bufferSize));
    if (frames_.size() > keep)
        frames_.erase(frames_.begin(),
                      frames_.begin() + static_cast<std::ptrdiff_t>(frames_.size() - keep));
}

void GifRecorder::OnDestroy() {
    StopWorker();
}

void GifRecorder::StopWorker() {
    if (job_) job_->cancel = true;
    if (worker_.joinable()) worker_.join();
    job_.reset();
}

}  // namespace engine
