#pragma once
// Records what a camera sees as an animated GIF: while recording it keeps a frame every
// 1/framePerSecond seconds (at most bufferSize, the oldest dropped first); Save encodes the
// kept frames on a worker thread and hands the file's bytes to the result callback on the
// main thread, in a later frame.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

class GifRecorder : public Component {
  public:
    enum class CaptureMode { Continuous };
    using Progress = std::function<void(int max, int progress)>;
    using Result = std::function<void(std::vector<std::uint8_t> bytes)>;

    int framePerSecond = 10;
    CaptureMode captureMode = CaptureMode::Continuous;
    int bufferSize = 50;
    int playbackFramePerSecond = 30;
    bool loop = true;
    Camera* capturedCamera = nullptr;  // null: the camera on this object, else the main camera
    int encoderThreads = 2;

    ~GifRecorder() override;

    // Half the camera's size; a camera 1082 pixels wide or wider gives 540 and the height
    // scaled by the same factor.
    static void FrameSize(int cameraWidth, int cameraHeight, int& width, int& height);

    // Starts a new recording; the previous one's frames and pending result are dropped.
    void Record();
    // Stops keeping frames.
    void Pause();
    // Stops recording and encodes. `progress` may run on the worker thread; `result` runs on
    // the main thread. With no frames kept, `result` gets empty bytes at once, in this call.
    // A failed encoding also gives empty bytes.
    void Save(Progress progress, Result result);

    bool IsRecording() const { return recording_; }
    bool IsEncoding() const;
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    const std::vector<PixelImage>& Frames() const { return frames_; }

  protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    struct Job;
    void Capture();
    void StopWorker();

    bool recording_ = false;
    double sinceLast_ = 0;
    std::vector<PixelImage> frames_;
    std::shared_ptr<Job> job_;
    std::thread worker_;
};

}  // namespace engine
