#pragma once

// cv::parallel_for_ with hand-overs ThreadSanitizer can see. OpenCV's pool (TBB) starts and joins
// its workers through atomics of its own, built without the sanitizer, so what the caller wrote
// before the loop and what the workers wrote in it look unguarded. Here the loop's start happens
// before every part of the body, and every part before the loop returns; parts running side by
// side stay unordered, so a race between them is still reported. Only for code that uses OpenCV.

#include "calorix/common/HappensBefore.h"

#include <opencv2/core/utility.hpp>

namespace calorix {

namespace parallelfor {

// The body as OpenCV's loop object, built before the start is announced (the lambda overload of
// cv::parallel_for_ copies the body into a wrapper of its own after any announcement of ours).
template <typename Body> class Loop final : public cv::ParallelLoopBody {
public:
    explicit Loop(const Body& body) : m_body(body) {}

    void operator()(const cv::Range& part) const override
    {
        happensAfter(this);
        m_body(part);
        happensBefore(&m_ended);
    }

    const void* ended() const { return &m_ended; }

private:
    const Body& m_body;
    char m_ended = 0;
};

} // namespace parallelfor

// cv::parallel_for_(range, body, stripes) (stripes as there: -1 lets OpenCV choose).
template <typename Body> void parallelFor(const cv::Range& range, const Body& body, double stripes = -1.0)
{
    const parallelfor::Loop<Body> loop(body);
    happensBefore(&loop);
    cv::parallel_for_(range, loop, stripes);
    happensAfter(loop.ended());
}

} // namespace calorix
