// The session's opens, close, teardowns and device calls.
#include "DeviceManager.h"

#include "LibraryThread.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/common/TcpConnection.h"

#include <new>

namespace calorix::livestream {

namespace {

// The path brings its own leading slash because nothing is put between it and the port: "/ir" ends
// up as ":8554/ir".
std::string streamUrl(const std::string& ip, const char* path)
{
    return "rtsp://" + ip + ":8554" + path;
}

// Null counts as not dotted, so openWith refuses it before a prepare step turns ip into a
// std::string, which must not be built from null.
bool isDottedAddress(const char* ip)
{
    return ip != nullptr && isIpv4DottedAddress(ip);
}

// "rtsp://", a dotted IPv4 address, an optional port and an optional path of URL-safe characters.
bool isSafeRtspAddress(const char* url)
{
    static const std::string kScheme = "rtsp://";
    if (url == nullptr)
        return false;
    const std::string text(url);
    if (text.compare(0, kScheme.size(), kScheme) != 0)
        return false;
    const size_t hostStart = kScheme.size();
    // The host ends at the first colon or slash. A user name in front of the host becomes part of
    // this text, or is taken for the host itself, and so fails the dotted test.
    size_t hostEnd = text.find_first_of(":/", hostStart);
    if (hostEnd == std::string::npos)
        hostEnd = text.size();
    if (!isIpv4DottedAddress(text.substr(hostStart, hostEnd - hostStart)))
        return false;
    size_t at = hostEnd;
    if (at < text.size() && text[at] == ':') {
        const size_t portStart = ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        const size_t digits = at - portStart;
        // The length tests come before std::stoul, so it never gets an empty text or a number too
        // large for it. "123456" is refused for its six digits, "70000" has five but is refused as
        // above 65535, and "8554" passes.
        if (digits == 0 || digits > 5 || std::stoul(text.substr(portStart, digits)) > 65535)
            return false;
    }
    // An address may end after the host or the port; whatever follows them has to begin with a
    // slash.
    if (at == text.size())
        return true;
    if (text[at] != '/')
        return false;
    static const std::string kPathCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/=&?%+,;:@";
    // The search starts at the slash itself. One character outside the list, such as a space, a
    // quote or a non-ASCII byte, refuses the whole address.
    return text.find_first_not_of(kPathCharacters, at) == std::string::npos;
}

} // namespace

// What an open prepares before anything starts.
struct deviceManager::StreamStart {
    // The opens fill this by position in a braced list, so the order of the fields matters. A null
    // entry means that the session does not deliver that kind of data.
    struct Callbacks {
        CameraStateCallback state = nullptr;
        YuvFrameCallback yuv = nullptr;
        RgbFrameCallback rgb = nullptr;
        AudioFrameCallback audio = nullptr;
        MeasureFrameCallback measure = nullptr;
        ParamBlockCallback paramBlock = nullptr;
    };
    Callbacks callbacks;
    // Stays null in a visual-only session, which is why the device queries fail there.
    std::shared_ptr<CameraDevice> device;
    std::string model;
    std::shared_ptr<Y16StreamReader> reader;
    std::unique_ptr<Y8StreamDecoder> decoder;
    // Handed to baseY8ParamCamera::create. 0 for the opens by IP address, 1 for openVisualAt,
    // whose video units end with a parameter block.
    int cutterMode = 0;
};

// The session is made on the first call and is never deleted. The static initialisation makes
// concurrent first calls share one object. When memory runs out the result is null, and it stays
// null for later calls.
deviceManager* librarySession()
{
    static deviceManager* const session = new (std::nothrow) deviceManager();
    return session;
}

deviceManager::deviceManager(const StreamTimings& timings) : m_timings(timings) {}

deviceManager::~deviceManager()
{
    close();
    joinParked();
}

// The pointer is read once into a local, so a clearCallbacks between the test and the call cannot
// turn the call into one through null.
void deviceManager::state(int code) const
{
    if (const CameraStateCallback callback = m_stateCallback.load())
        callback(code);
}

// Returns a shared copy taken under the lock. A command or query that is still running when
// teardownRaw drops the device goes on with its own reference, and the lock is not held during
// camera requests.
std::shared_ptr<CameraDevice> deviceManager::device() const
{
    std::lock_guard<std::mutex> lock(m_deviceMutex);
    return m_cameraDevice;
}

// Tells whether the raw path exists, not whether frames arrive. startStreams holds the same mutex
// until both paths are started, so a thread asking early waits and never sees a half-built
// session.
bool deviceManager::hasRawReader()
{
    std::lock_guard<std::mutex> lock(m_streamMutex);
    return m_y16Reader != nullptr;
}

bool deviceManager::hasVisualDecoder()
{
    std::lock_guard<std::mutex> lock(m_streamMutex);
    return m_y8Decoder != nullptr;
}

// A session is open as long as either stream object is in place, so a raw-only or visual-only
// session blocks a second open too. closeSession uses the same test the other way round.
bool deviceManager::canOpen()
{
    std::lock_guard<std::mutex> lock(m_streamMutex);
    return m_y8Decoder == nullptr && m_y16Reader == nullptr;
}

// Fills start with the device, model and reader without touching the session, so a failure leaves
// nothing to undo. Answer 1 means the HTTP interface replied with a model, -2 leads to the older
// protocol, and any other answer fails the open.
bool deviceManager::prepareRawPath(const std::string& ip, ParamCacheCallback paramCache, StreamStart& start)
{
    CameraHttpApi api(ip);
    std::string model;
    const int answer = api.getDeviceInfo(model);
    if (answer == 1) {
        start.device = std::make_shared<CameraDevice>(ip, paramCache, model);
        if (!start.device->prepareParameters())
            return false;
    } else if (answer == -2) {
        // An older camera: its model comes with its fixed parameters.
        start.device = std::make_shared<CameraDevice>(ip, paramCache, std::string());
        if (!start.device->prepareParameters())
            return false;
        // The model can be read only after prepareParameters, because it arrives with the
        // parameters. Without one the text is empty.
        model = start.device->cameraModel().value_or(std::string());
    } else {
        return false;
    }
    start.model = model;
    start.reader = std::make_shared<Y16StreamReader>(m_timings);
    // The partner list is asked first, so a model found in both lists is treated as a partner
    // camera: no RTSP configuration is requested and the reader is not told the model.
    if (catalogue::contains(ModelList::LivePartner, model.c_str())) {
        start.reader->setAddress(streamUrl(ip, "/streamid=3"));
    } else if (catalogue::contains(ModelList::LiveHttp, model.c_str())) {
        // The configuration only chooses the transport. When the request fails, no service is
        // listed or channel 0 is absent, the reader keeps its own default and the open goes on.
        if (api.getRtspConfigInfo() == 1) {
            const std::vector<RtspService> services = api.rtspServices();
            if (!services.empty()) {
                const auto channel = services.front().channels.find(0);
                if (channel != services.front().channels.end() && channel->second.transfer_type == 1)
                    start.reader->setTransport("udp");
            }
        }
        start.reader->setAddress(streamUrl(ip, "/streamid=3"));
        start.reader->setModel(model);
    } else {
        start.reader->setAddress(streamUrl(ip, "/ir"));
    }
    return true;
}

std::unique_ptr<Y8StreamDecoder> deviceManager::makeDecoder(const std::string& url)
{
    auto decoder = std::make_unique<Y8StreamDecoder>(m_timings);
    decoder->setAddress(url);
    return decoder;
}

// Publishes the prepared parts and starts the threads. The caller holds m_sessionMutex and has
// checked that no session is open. Callbacks, flags and device are set before the threads start,
// since these may use them at once.
void deviceManager::startStreams(StreamStart& start, OpenMode mode)
{
    m_stateCallback = start.callbacks.state;
    m_yuvCallback = start.callbacks.yuv;
    m_rgbCallback = start.callbacks.rgb;
    m_audioCallback = start.callbacks.audio;
    m_measureCallback = start.callbacks.measure;
    m_paramBlockCallback = start.callbacks.paramBlock;
    m_openMode = mode;
    // Has to be false before the threads run: while it is true, startSelfClose does nothing.
    m_closing = false;
    m_recordState = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(m_captureMutex);
        m_captureState = 0;
        m_capturePath.clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_parkedMutex);
        // Gives the new session its own single self-close; without this reset, one in an earlier
        // session would block it.
        m_hasSelfClosed = false;
    }
    // The decode thread's helpers of the last session are free now: its threads were joined.
    m_pictureOutput.release();
    m_paramBlockCutter = baseY8ParamCamera::create(start.cutterMode);
    {
        std::lock_guard<std::mutex> lock(m_deviceMutex);
        m_cameraDevice = start.device;
        m_cameraType = start.model;
    }
    // Both objects are in place before either thread starts: each path watches the other.
    std::lock_guard<std::mutex> lock(m_streamMutex);
    m_y16Reader = start.reader;
    // Made only with a reader and fresh for each session, because teardownRaw shuts the old one
    // down.
    m_frameSemaphore = start.reader ? std::make_shared<BinarySemaphore>() : nullptr;
    m_y8Decoder = std::move(start.decoder);
    if (m_y16Reader)
        m_y16Reader->start(this);
    if (m_y8Decoder)
        m_y8Decoder->start(this);
}

// The common path of the opens. A library thread is turned away first, since joinParked could make
// it wait for itself. joinParked runs before m_sessionMutex is taken because a self-close needs
// that mutex to finish. The conditions are tested from left to right, so prepare, which may send
// camera requests, runs only when no session is open and the address has passed.
int deviceManager::openWith(bool isAddressSafe, OpenMode mode, StreamStart& start,
                            const std::function<bool(StreamStart&)>& prepare)
{
    if (isLibraryThread())
        return LiveResultFailed;
    joinParked();
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    if (!canOpen() || !isAddressSafe || !prepare(start))
        return LiveResultFailed;
    startStreams(start, mode);
    return LiveResultOk;
}

int deviceManager::openDual(const char* ip, CameraStateCallback state, YuvFrameCallback yuv, RgbFrameCallback rgb,
                            AudioFrameCallback audio, MeasureFrameCallback measure, ParamCacheCallback paramCache)
{
    StreamStart start;
    start.callbacks = {state, yuv, rgb, audio, measure, nullptr};
    // ip is captured as a plain pointer and becomes a string only inside prepare, which openWith
    // does not call when the address test failed.
    return openWith(isDottedAddress(ip), BothStreams, start, [&](StreamStart& prepared) {
        if (!prepareRawPath(ip, paramCache, prepared))
            return false;
        prepared.decoder = makeDecoder(streamUrl(ip, "/video"));
        return true;
    });
}

int deviceManager::openRawOnly(const char* ip, CameraStateCallback state, MeasureFrameCallback measure,
                               ParamCacheCallback paramCache)
{
    StreamStart start;
    start.callbacks = {state, nullptr, nullptr, nullptr, measure, nullptr};
    // Prepared as the dual open does: a device without its parameters would reject every frame.
    return openWith(isDottedAddress(ip), RawOnly, start,
                    [&](StreamStart& prepared) { return prepareRawPath(ip, paramCache, prepared); });
}

int deviceManager::openVisualOnly(const char* ip, CameraStateCallback state, YuvFrameCallback yuv, RgbFrameCallback rgb,
                                  AudioFrameCallback audio)
{
    StreamStart start;
    start.callbacks = {state, yuv, rgb, audio, nullptr, nullptr};
    // Without a camera request there is no device and no reader, so the model text stays empty and
    // only the visual path starts.
    return openWith(isDottedAddress(ip), VisualOnly, start, [&](StreamStart& prepared) {
        prepared.decoder = makeDecoder(streamUrl(ip, "/video"));
        return true;
    });
}

int deviceManager::openVisualAt(const char* rtspUrl, CameraStateCallback state, YuvFrameCallback yuv,
                                RgbFrameCallback rgb, AudioFrameCallback audio, ParamBlockCallback paramBlock)
{
    StreamStart start;
    start.callbacks = {state, yuv, rgb, audio, nullptr, paramBlock};
    start.cutterMode = 1;
    // The full address goes to the decoder unchanged, so the stricter test of scheme, host, port
    // and path takes the place of the dotted test.
    return openWith(isSafeRtspAddress(rtspUrl), VisualOnly, start, [&](StreamStart& prepared) {
        prepared.decoder = makeDecoder(rtspUrl);
        return true;
    });
}

// When the session is already closing itself, joinParked waits for that to end. closeSession then
// finds nothing open, and the caller gets -1.
int deviceManager::close()
{
    if (isLibraryThread())
        return LiveResultFailed;
    joinParked();
    return closeSession();
}

// Shared by close and the self-close thread. Whichever takes m_sessionMutex first does the
// teardown; the other finds canOpen true and returns -1.
int deviceManager::closeSession()
{
    int result = -1;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        if (!canOpen()) {
            m_openMode = NoSession;
            // Set before the teardowns so that the stream threads ending because of them do not
            // start a self-close. It stays true until the next open.
            m_closing = true;
            scopeStop();
            // The ending threads still report their codes (3 and 6, 9 and 12) until the teardowns return.
            teardownVisual();
            teardownRaw();
            // No raw frame comes any more (a snapshot still waiting for its picture got 0 as the
            // visual stream ended).
            failPendingRawSnapshot();
            // Comes after the teardowns and the failed snapshot, which still report through these
            // callbacks.
            clearCallbacks();
            result = 1;
        }
    }
    // Joined outside the lock: a self-close a stream thread started just before this close took the
    // lock waits for it, and joining it under the lock would never return.
    joinParked();
    return result;
}

void deviceManager::clearCallbacks()
{
    m_stateCallback = nullptr;
    m_rgbCallback = nullptr;
    m_yuvCallback = nullptr;
    m_audioCallback = nullptr;
    m_paramBlockCallback = nullptr;
    m_measureCallback = nullptr;
    m_snapshotCallback = nullptr;
    m_recordCallback = nullptr;
}

// The decoder is moved out under the lock but destroyed outside it, because destroying it waits
// for its threads and these may need m_streamMutex. A second call finds null and does nothing.
void deviceManager::teardownVisual()
{
    std::unique_ptr<Y8StreamDecoder> decoder;
    {
        std::lock_guard<std::mutex> lock(m_streamMutex);
        m_y8Running = false;
        decoder = std::move(m_y8Decoder);
    }
    if (!decoder)
        return;
    decoder->requestStop();
    if (isStreamThread()) {
        // A stream thread cannot wait for its own end, so the decoder is parked for joinParked.
        // m_pictureOutput is left alone here because the decode thread may still use it; the next
        // startStreams releases it.
        retire(std::move(decoder));
        return;
    }
    decoder.reset();
    m_pictureOutput.release();
}

// Takes the reader, semaphore and processing thread out under one lock, then ends them outside it.
// The semaphore is shut down before the join so that the processing thread is not left waiting for
// a frame, and the reader goes last.
void deviceManager::teardownRaw()
{
    std::shared_ptr<Y16StreamReader> reader;
    std::shared_ptr<BinarySemaphore> semaphore;
    JoiningThread processing;
    {
        std::lock_guard<std::mutex> lock(m_streamMutex);
        m_y16Running = false;
        reader = std::move(m_y16Reader);
        semaphore = std::move(m_frameSemaphore);
        processing = std::move(m_processingThread);
        // Together with the reader: once it is gone an open may make the next session's device.
        if (reader) {
            // m_deviceMutex is taken inside m_streamMutex here. Code that needs both has to keep
            // this order, or two threads could block each other.
            std::lock_guard<std::mutex> deviceLock(m_deviceMutex);
            m_cameraDevice.reset();
        }
    }
    if (!reader)
        return;
    if (semaphore)
        semaphore->shutdown();
    processing.join();
    reader->requestStop();
    if (isStreamThread())
        retire(std::move(reader));
    else
        reader.reset();
}

// Keeps the object alive after its own thread has given it up, until an open, a close or a
// self-close calls joinParked.
void deviceManager::retire(std::unique_ptr<Y8StreamDecoder> decoder)
{
    std::lock_guard<std::mutex> lock(m_parkedMutex);
    m_parkedDecoders.push_back(std::move(decoder));
}

void deviceManager::retire(std::shared_ptr<Y16StreamReader> reader)
{
    std::lock_guard<std::mutex> lock(m_parkedMutex);
    m_parkedReaders.push_back(std::move(reader));
}

void deviceManager::joinParked()
{
    // The self-close thread joins the parked stream objects, never itself.
    if (!isLibraryThread()) {
        JoiningThread selfClose;
        {
            std::lock_guard<std::mutex> lock(m_parkedMutex);
            selfClose = std::move(m_selfCloseThread);
        }
        // Joined without m_parkedMutex, because the self-close thread itself takes that mutex in
        // the joinParked at the end of closeSession.
        selfClose.join();
    }
    // Joined as they go out of scope, outside the lock: their threads may still park or start a
    // self-close.
    std::vector<std::unique_ptr<Y8StreamDecoder>> decoders;
    std::vector<std::shared_ptr<Y16StreamReader>> readers;
    // Declared after the two vectors, so it is destroyed before them: the lock is released first,
    // and the joins follow.
    std::lock_guard<std::mutex> lock(m_parkedMutex);
    decoders.swap(m_parkedDecoders);
    readers.swap(m_parkedReaders);
}

// Closes the session from a thread of its own, since a stream thread cannot join itself. When both
// streams end together, the first caller sets m_hasSelfClosed and the second returns. If a close
// starts after the m_closing test, the new thread waits for m_sessionMutex, finds nothing open and
// ends, and that close joins it.
void deviceManager::startSelfClose()
{
    if (m_closing.load())
        return;
    std::lock_guard<std::mutex> lock(m_parkedMutex);
    if (m_hasSelfClosed)
        return;
    m_hasSelfClosed = true;
    m_selfCloseThread = JoiningThread([this] {
        markSelfCloseThread();
        debugOutput("自我毁灭线程开始...\n");
        closeSession();
        debugOutput("自我毁灭线程结束...\n");
    });
}

// The device decides whether there is a model, but the text lives in the session. teardownRaw
// leaves m_cameraType alone, so a pointer handed out earlier outlives the close and is invalidated
// by the next startStreams.
const char* deviceManager::cameraType() const
{
    std::lock_guard<std::mutex> lock(m_deviceMutex);
    return m_cameraDevice ? m_cameraType.c_str() : nullptr;
}

bool deviceManager::supportsNewProtocol() const
{
    const std::shared_ptr<CameraDevice> camera = device();
    return camera && camera->isNewProtocol();
}

bool deviceManager::reopenServer() const
{
    const std::shared_ptr<CameraDevice> camera = device();
    return camera && camera->reopenRtspServer();
}

bool deviceManager::setPalette(int index) const
{
    const std::shared_ptr<CameraDevice> camera = device();
    return camera && camera->setPalette(index);
}

bool deviceManager::setFocus(int action) const
{
    const std::shared_ptr<CameraDevice> camera = device();
    return camera && camera->setFocus(action);
}

bool deviceManager::setShutter(int mode) const
{
    const std::shared_ptr<CameraDevice> camera = device();
    return camera && camera->setShutter(mode);
}

int deviceManager::gps(CameraGpsInfo* out) const
{
    const std::shared_ptr<CameraDevice> camera = device();
    if (!camera || out == nullptr)
        return LiveResultFailed;
    *out = camera->getGps();
    return LiveResultOk;
}

int deviceManager::frameTemperature(float* out, float emissivity, float distance, int humidity,
                                    float reflectedTemp) const
{
    const std::shared_ptr<CameraDevice> camera = device();
    // The running flag is tested besides the device, because the device is in place from the open
    // on, before the raw stream runs.
    if (!m_y16Running.load() || !camera || out == nullptr)
        return LiveResultFailed;
    return camera->frameTemperatures(out, emissivity, distance, humidity, reflectedTemp);
}

float deviceManager::pointTemperature(int x, int y, float emissivity, float distance, int humidity,
                                      float reflectedTemp) const
{
    const std::shared_ptr<CameraDevice> camera = device();
    if (!m_y16Running.load() || !camera)
        return -1000.0f;
    return camera->pointTemperature(x, y, emissivity, distance, humidity, reflectedTemp);
}

float deviceManager::rawTemperature(short y16, float emissivity, float distance, int humidity,
                                    float reflectedTemp) const
{
    const std::shared_ptr<CameraDevice> camera = device();
    if (!m_y16Running.load() || !camera)
        return -1000.0f;
    // The cast keeps the 16 bits and reads them as unsigned: a short of -25536 stands for the raw
    // value 40000.
    return camera->rawTemperature(static_cast<uint16_t>(y16), emissivity, distance, humidity, reflectedTemp);
}

int deviceManager::localParam(CameraLocalParam* out) const
{
    const std::shared_ptr<CameraDevice> camera = device();
    if (!camera || out == nullptr)
        return LiveResultFailed;
    *out = camera->localParam();
    return LiveResultOk;
}

int deviceManager::setLocalParam(const CameraLocalParam& param) const
{
    const std::shared_ptr<CameraDevice> camera = device();
    // The device's own result is passed on; -1 here means that there is no device.
    return camera ? camera->setLocalParam(param) : -1;
}

int deviceManager::setLocalParamEnabled(int enabled) const
{
    const std::shared_ptr<CameraDevice> camera = device();
    if (!camera)
        return LiveResultFailed;
    camera->setLocalParamEnabled(enabled != 0);
    return LiveResultOk;
}

// Needs no open camera. Neither startStreams nor closeSession resets the mapper, so they leave an
// installed palette in place for the next session.
void deviceManager::setCustomPalette(const uint8_t* yTable, const uint8_t* uTable, const uint8_t* vTable, int length)
{
    m_paletteMapper.setTables(yTable, uTable, vTable, length);
}

} // namespace calorix::livestream
