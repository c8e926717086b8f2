#!/usr/bin/python3
"""Generates the starting inputs (seeds) of the fuzz targets that take structured bytes.

Most of these targets read a few numbers that steer them, then hand byte runs to the project's own
encoders and writers (the delta and offset frame encoders, the document writers, the packet
builder) or to a parser; a seed here is the steering that takes each main path once with small,
sensible values. Seeds of a file form are cut from or built on files the project's writers made and
that are committed beside them (the live stream's snapshot, a report cache, a recorded MP4).

Output (relative to the repository root), one folder of seeds per target:
  fuzz/byte-reader-corpus/                 fuzz_byte_reader
  fuzz/contour/corpus/                     fuzz_contoura
  fuzz/fusion/corpus/                      fuzz_fusiq
  fuzz/imageanalysis/forms-corpus/         fuzz_imageanalysis_forms
  fuzz/modulemeasure/corpus/               fuzz_modulemeasure
  fuzz/scalvo/corpus/                      fuzz_scalvo
  fuzz/seamora/corpus/                     fuzz_seamora
  fuzz/thermometry/y16-processor-corpus/   fuzz_y16_processor
  fuzz/videodecoder/corpus/<name>/         fuzz_irvideo_packets, fuzz_mp4_index
  fuzz/videorecorder/corpus/<name>/        fuzz_irvideo_{delta,offset,device_document,
                                           metadata_document,analysis_document,pictures}
  fuzz/videoanalysis/corpus/<name>/        fuzz_video_{camera_reply,device_header,file_frames,
                                           live_packets}
  fuzz/livestream/corpus/measure_params/stored_humidity_lowest
  fuzz/app/corpus/report_caches/page_with_own_margins.ovc

Invariants checked before anything is written:
  - every seed is at most 16 KiB and no two seeds of one target are equal;
  - the byte reader's program is the first quarter of its seed exactly;
  - the parameter segment is one of the four stored lengths (2022, 2024, 2132, 2236 bytes);
  - the report cache's records are whole (their lengths add up to the file's) and its content page
    carries margins other than the document's.

  tools/generate_fuzz_seeds.py            rewrite the outputs
  tools/generate_fuzz_seeds.py --check    exit 1 when a committed output is out of date
"""

import argparse
import base64
import json
import math
import struct
import sys

from generated_files import ROOT, write_or_check

MAX_SEED_BYTES = 16 * 1024


def u8(*values):
    return bytes(v & 0xFF for v in values)


def u16(*values):
    return b"".join(struct.pack("<H", v & 0xFFFF) for v in values)


def i16(*values):
    return b"".join(struct.pack("<h", v) for v in values)


def u32(*values):
    return b"".join(struct.pack("<I", v & 0xFFFFFFFF) for v in values)


def i32(*values):
    return b"".join(struct.pack("<i", v) for v in values)


def f32(*values):
    return b"".join(struct.pack("<f", v) for v in values)


def run(data):
    """A byte run as the recorder targets read it: a 16-bit length, then the bytes."""
    return u16(len(data)) + data


def warm_field(width, height, base=3000, spot=(0.6, 0.4), rise=900):
    """Raw values of a gradient with a warm round spot: distinct values, a clear contour."""
    values = []
    for y in range(height):
        for x in range(width):
            dx = x - spot[0] * width
            dy = y - spot[1] * height
            values.append(int(base + 7 * x + 3 * y + rise * math.exp(-(dx * dx + dy * dy) / (0.05 * width * height))))
    return values


def textured_field(width, height):
    """A smooth field with features everywhere, for registration."""
    return [
        int(2000 + 400 * math.sin(x / 3.0) * math.cos(y / 4.0) + 200 * math.sin((x + 2 * y) / 5.0) + 5 * x)
        for y in range(height)
        for x in range(width)
    ]


# ---------------------------------------------------------------------------------------------------
# Targets on plain structured bytes.


def byte_reader_seeds():
    # Each step: an opcode (0x80 read big-endian) and a 32-bit length; 11 and 12 nest a reader and
    # run the rest of the program on it, 12 with a 64-bit offset first; 13 ends a level.
    def op(code, length=0):
        return u8(code) + u32(length)

    program = b"".join(
        [
            op(0), op(1), op(0x81), op(2), op(0x82), op(3), op(0x83), op(4), op(5), op(0x85),
            op(6, 4), op(7, 16), op(8, 4), op(9, 2), op(14, 8), op(10, 0),
            op(11, 24), op(0), op(1),
            op(12, 4) + struct.pack("<Q", 2), op(2), op(13),
        ]
    )
    data = bytearray()
    data += b"\x2a\x34\x12\x12\x34\x78\x56\x34\x12"
    data += struct.pack("<Q", 0x0102030405060708) + struct.pack("<f", 23.5) + struct.pack("<d", -1.25)
    data += struct.pack(">d", 36.6) + b"QXa-" + b"Calorix\x00padding" + b"\x01\x02\x03\x04"
    data += bytes(range(64))
    size = 4 * len(program)
    data += bytes((7 * i) & 0xFF for i in range(size - len(program) - len(data)))
    seed = program + bytes(data)
    assert len(seed) // 4 == len(program)
    return {"program": seed}


def contoura_seeds():
    seeds = {}
    rows, cols = 24, 28
    field = warm_field(cols, rows, base=1000, rise=2500)
    # Coordinates are taken modulo the side plus 9 and shifted: 4 -> 0, side + 2 -> the far edge.
    corners = u8(4, 4, cols + 6, rows + 6)
    seeds["short_values"] = u8(0, rows, cols) + corners + i16(*field)
    seeds["long_values"] = u8(1, rows, cols) + corners + i32(*[10 * v for v in field])
    # Only the spot's half of the picture.
    seeds["short_window"] = u8(0, rows, cols) + u8(4 + cols // 2, 4, cols // 2 + 2, rows + 2) + i16(*field)
    return seeds


def fusiq_seeds():
    seeds = {}
    ir_width, ir_height, vis_width, vis_height = 16, 12, 32, 24

    def sides():
        return u8(ir_width + 1, ir_height + 1, vis_width + 1, vis_height + 1)

    def points(pairs):
        # A count, then ten points in eighths of a pixel.
        body = b"".join(i16(int(x * 8), int(y * 8)) for x, y in pairs)
        body += i16(0, 0) * (10 - len(pairs))
        return u8(len(pairs)) + body

    infrared_points = [(2, 2), (13, 2), (8, 10), (3, 9)]
    visible_points = [(2 * x + 0.5, 2 * y + 0.5) for x, y in infrared_points]
    infrared = bytes(b for v in warm_field(ir_width, ir_height, base=0, rise=150) for b in (v % 256, v // 2 % 256, 40))
    visible = bytes(
        c for y in range(vis_height) for x in range(vis_width) for c in (x * 8 % 256, y * 10 % 256, (x ^ y) * 4 % 256)
    )
    for name, flags, level in [("three_points", 0, 50), ("in_place", 8, 100), ("without_visible", 4, 30)]:
        pairs_visible = visible_points[:3] if name == "three_points" else visible_points
        pairs_infrared = infrared_points[:3] if name == "three_points" else infrared_points
        seeds[name] = u8(flags) + sides() + u16(level) + points(pairs_visible) + points(pairs_infrared) + infrared + visible
    return seeds


def modulemeasure_seeds():
    # ModuleEnvParams (152 bytes), ModuleParamConfig (92), ModuleCorrectionParams (52), as a camera
    # of family 0 holds them: corrections on, shutter and lens at 25 degrees, unit gains.
    env = bytearray(152)
    struct.pack_into("<iiiiiii", env, 4, 1, 1, 1, 1, 0, 0, 0)
    struct.pack_into("<hh", env, 32, 7000, 7010)
    struct.pack_into("<ffffffff", env, 36, 25.0, 25.0, 25.5, 26.0, 27.0, 26.5, 26.0, 28.0)
    struct.pack_into("<ffffffffffff", env, 68, 0.5, 0.4, 1.0, 0.0, 1.0, 0.0, 0.3, 0.2, 0.3, 0.2, 0, 0)
    struct.pack_into("<B", env, 120, 1)
    struct.pack_into("<f", env, 124, 3.0)
    config = bytearray(92)
    struct.pack_into("<B", config, 0, 3)
    struct.pack_into("<fff", config, 4, 20.0, 30.0, 40.0)
    struct.pack_into("<ff", config, 48, 1.0, 10.0)
    struct.pack_into("<fffff", config, 64, 0.95, 1.0, 25.0, -20.0, 150.0)
    correction = i32(60) + f32(1.0, 25.0, 25.0) + i32(0, 0, 10000) + i32(0, 0, 0, 0, 0, 10000)
    assert len(correction) == 52

    segment = 24
    width, height = 8, 6
    curve = u16(*[6000 + 20 * i for i in range(4 * segment)])
    head = bytes(env) + bytes(config) + correction + i32(1)  # family 0
    tail = u8(segment + 2, width + 2, height + 2)
    limits = f32(150.0, -20.0, 0.95) + i32(50, 50)

    def call(code, model_choice, scale_choice, body):
        return u8(code) + head + tail + u8(model_choice) + limits + u8(scale_choice) + curve + body

    raws = [7000 + 173 * i for i in range(width * height)]
    seeds = {
        "configure_and_convert": call(0, 0, 3, f32(*[20.0 + 2 * i for i in range(12)]) + u16(6500, 7000, 7600, 8200)),
        "one_conversion": call(1, 1, 3, u16(7300) + u8(1)),
        "grey_mapping": call(2, 2, 3, i16(*raws) + i16(max(raws), min(raws)) + u8(1)),
        "enlarge": call(3, 5, 3, i16(*raws)),
        "temperature_mapping": call(4, 0, 3, f32(*[18.0 + 0.25 * i for i in range(width * height)])),
        "corrected_temperature": call(5, 7, 3, f32(36.5, 0.95, 2.0, 25.0, 60.0, 0.98, 24.0)),
    }
    return seeds


def scalvo_seeds():
    width, height = 12, 8
    values = i16(*warm_field(width, height, base=2000, rise=500))
    config = b"[model]\nalgorithm = espcn\nscale=2\n"
    return {
        "twice": u8(width + 2, height + 2, 0) + values + config,
        "one_and_a_half": u8(width + 2, height + 2, 64 + 24) + values + b"; comment\nalgorithm=FSRCNN\nscale = 3\n",
        "float_scale": u8(width + 2, height + 2, 200) + f32(3.0) + values + b"algorithm=lapsrn\nscale=4\n",
    }


def seamora_seeds():
    height, width = 12, 16
    field = textured_field(2 * width, 2 * height)
    # Three windows of one field (mode 1), two of them overlapping well; and frames given whole.
    windows = u8(1, 3, height + 2, width + 2) + i16(*field) + u8(0, 0, 5, 2, 10, 4)
    frames = u8(0, 2, height + 2, width + 2)
    for offset_x, offset_y in [(0, 0), (4, 3)]:
        frames += i16(*[field[(y + offset_y) * 2 * width + x + offset_x] for y in range(height) for x in range(width)])
    return {"windows_of_one_field": windows, "two_frames": frames}


def y16_processor_seeds():
    bits = {
        "FrameDifference": 0, "BadPixels": 1, "Temporal": 2, "ColumnStripes": 3, "RowStripes": 4, "Spatial": 5,
        "Flip": 6, "Rotation": 7, "Detail": 8, "LocalEqualisation": 9, "PreviousTables": 10, "GrayMapping": 11,
        "LookUpTable": 12, "Sharpening": 13, "BrightnessContrast": 14, "Palette": 15, "Isotherm": 16,
        "Y16Copy": 17, "GrayCopy": 18, "CorrectionFrames": 19, "NearestResize": 20,
    }

    def switches(*names):
        return sum(1 << bits[name] for name in names)

    def settings(spatial_mode, gray_mode, flip, rotation):
        stripes = u8(5) + i16(40, 20) + u8(10)
        body = u8(8)  # temporal sigma
        body += stripes + stripes
        body += u8(spatial_mode, 12, 20, 3)
        body += u8(flip) + u8(rotation)
        body += u8(5, 3) + i16(24) + u8(8)
        body += u8(4, 4) + i32(255, 3)
        body += u8(gray_mode) + i32(5, 1000, 50, 100, 128, 300, 200) + i16(9000, 3000) + u8(0, 4)
        body += bytes(255 - i for i in range(256))
        body += f32(0.5) + i32(10, 60)
        body += u8(3, 1, 1) + i16(8000, 4000) + u32(0xFF0000FF, 0xFFFF0000)
        return body

    width, height = 16, 12
    frame = i16(*warm_field(width, height, base=4000, rise=800))
    later = i16(*warm_field(width, height, base=4010, rise=820))
    seeds = {}
    full = switches("FrameDifference", "BadPixels", "Temporal", "ColumnStripes", "RowStripes", "Spatial", "Flip",
                    "Detail", "GrayMapping", "LookUpTable", "Sharpening", "BrightnessContrast", "Palette", "Isotherm",
                    "Y16Copy", "GrayCopy")
    seeds["every_stage"] = u8(width - 1, height - 1, 8) + u32(full) + settings(0, 0, 1, 0) + frame + later
    equalised = switches("Detail", "LocalEqualisation", "PreviousTables", "GrayMapping", "Palette", "Rotation",
                         "Spatial")
    seeds["equalised_and_turned"] = u8(width - 1, height - 1, 4) + u32(equalised) + settings(1, 2, 0, 1) + frame + later
    corrected = switches("CorrectionFrames", "GrayMapping", "NearestResize", "Spatial")
    correction = i16(*[100] * (width * height)) + i16(*[1] * (width * height)) + i16(*[0] * (width * height))
    seeds["correction_frames"] = (
        u8(width - 1, height - 1, 12) + u32(corrected) + settings(2, 1, 0, 0) + correction + frame + later
    )
    return seeds


def forms_seeds():
    # The parameter segment (0xFFE2) of the live stream's snapshot, as its writer stored it.
    jpeg = (ROOT / "fuzz/livestream/corpus/radiometric_jpeg/snapshot").read_bytes()
    at = 2
    while at + 4 <= len(jpeg) and jpeg[at] == 0xFF:
        marker = jpeg[at + 1]
        length = struct.unpack(">H", jpeg[at + 2 : at + 4])[0]
        if marker == 0xE2:
            payload = jpeg[at + 4 : at + 2 + length]
            assert len(payload) in (2022, 2024, 2132, 2236), len(payload)
            return {"snapshot_segment": payload}
        at += 2 + length
    raise SystemExit("the snapshot has no parameter segment")


def mp4_index_seeds():
    # The target wraps its input as a movie box's contents: those of a recorded file.
    mp4 = (ROOT / "fuzz/decodrix/corpus/plain.mp4").read_bytes()
    at = 0
    while at + 8 <= len(mp4):
        size, kind = struct.unpack(">I4s", mp4[at : at + 8])
        if kind == b"moov":
            return {"recorded_movie_box": mp4[at + 8 : at + size]}
        at += size
    raise SystemExit("plain.mp4 has no movie box")


# ---------------------------------------------------------------------------------------------------
# The recorder's targets: FuzzInput (bytes, 16-bit numbers, runs; a document or frame made by the
# project's writer or encoder, "broken" by no flips and no cut).

NO_DAMAGE = u8(0, 1)  # corrupt(): no flips; a cut only when the next byte is a multiple of 4


def documents_seeds():
    valid = u8(0) + NO_DAMAGE
    flipped = u8(0, 2) + u16(3) + u8(0x20) + u16(40) + u8(0x0D) + u8(1)
    return {
        "fuzz_irvideo_device_document": {"written": valid, "two_flips": flipped},
        "fuzz_irvideo_metadata_document": {"written": u8(0) + valid, "written_with_gps": u8(1) + valid},
        "fuzz_irvideo_analysis_document": {"written": valid, "two_flips": flipped},
        "fuzz_video_device_header": {"written": valid, "two_flips": flipped},
        "fuzz_video_camera_reply": {"written": u8(1) + valid, "server_error": u8(0) + valid},
    }


def irvideo_delta_seeds():
    width, height = 16, 8
    first = i16(*warm_field(width, height))
    second = i16(*warm_field(width, height, base=3004, rise=910))
    third = i16(*warm_field(width, height, base=3004, spot=(0.3, 0.6), rise=910))
    # Width byte 1 -> 16, height 7 -> 8, capacity exact; a key frame, two difference frames.
    frames = u8(0) + run(first) + u8(0) + NO_DAMAGE
    frames += u8(0) + run(second) + u8(1) + NO_DAMAGE
    frames += u8(0) + run(third) + u8(2) + NO_DAMAGE
    return {"key_then_differences": u8(1, 7, 1) + frames, "as_they_come": u8(1, 7, 1) + u8(1) + run(first[:64])}


def irvideo_offset_seeds():
    width, picture_height, rows = 16, 8, 1
    values = warm_field(width, picture_height + rows)
    frames = u8(0) + run(i16(*values)) + NO_DAMAGE
    frames += u8(0) + run(i16(*[v + 5 for v in values])) + NO_DAMAGE
    return {
        "row_below": u8(1, 1, rows, 1, 1) + frames,
        "row_above": u8(1, 1, rows, 0, 1) + frames,
        "no_rows": u8(1, 1, 0, 0, 1) + u8(0) + run(i16(*values[: width * picture_height])) + NO_DAMAGE,
    }


def irvideo_pictures_seeds():
    pattern = bytes((x * 37 + 11) & 0xFF for x in range(96))
    seeds = {}
    # Packed format, decoder format and output format indices over an odd-sized picture.
    for name, packed, decoded, output in [
        ("first_formats", 0, 0, 1),
        ("planar_to_packed", 2, 1, 3),
        ("semi_planar", 4, 3, 5),
        ("grey", 6, 4, 0),
        ("full_chroma", 1, 2, 6),
    ]:
        seeds[name] = u16(36) + u8(4, packed, decoded, output) + pattern
    return seeds


def irvideo_packets_seeds():
    width, height, header_rows = 16, 8, 1
    raw = i16(*warm_field(width, height + header_rows))

    def stream(compress):
        # Width 8 x 2, height 4 x 2, one header row of type 0, data format 1, curve of 4 values;
        # the parameters given to the handler.
        return u8(2, 1, 2, 0, 1, 0, 0, 1, compress, 4, 1)

    frame = u8(1) + run(raw) + NO_DAMAGE + u8(1)
    metadata = u8(2) + NO_DAMAGE
    user_data = u8(3) + run(b"user data from the camera") + u8(5) + NO_DAMAGE
    return {
        "delta_frames": stream(2) + metadata + frame + frame + user_data,
        "offset_frames": stream(3) + metadata + frame + frame,
        "plain_frame": stream(0) + frame + u8(0) + run(b"\x00" * 16),
    }


def video_file_frames_seeds():
    width, height = 16, 4
    curve = i16(*[-200 + 3 * i for i in range(64)])
    calibration = u8(0) + u16(len(curve)) + run(base64.b64encode(curve)) + u16(*[32768] * 72)
    values = warm_field(width, height)
    # An odd sign word puts the row marker in front of the values.
    seeds = {
        "one_calibration": u8(width, height, 0, 0, 1) + calibration + u16(0) + i16(*values),
        "extended_row": u8(width, height, 1, 0, 1) + calibration + u16(1) + i16(*(values + values[:width])),
        "no_calibration": u8(width, height, 0, 0, 0) + u16(0) + i16(*values),
    }
    return seeds


def video_live_packets_seeds():
    width, rows = 16, 12
    raw = i16(*warm_field(width, rows))
    # A framed payload: width 16, 12 rows, the parameter-row marker, not broken; then the stream
    # fed in one piece, or in pieces of 100 bytes.
    framed = u8(1) + u8(1, 2) + run(raw) + u8(1) + u8(1)
    return {
        "whole_payload": u8(4) + framed + u16(1999),
        "split_payload": u8(4) + framed + u16(*[99] * 6),
        "two_frames": u8(4) + framed + u16(1999) + framed + u16(1999),
    }


# ---------------------------------------------------------------------------------------------------
# Inputs the fuzzers found, kept as seeds.


def measure_params_humidity_seed():
    """The live store of a family-M camera whose measure block holds the lowest 32-bit humidity:
    with humidity -1 ("the stored value") every conversion takes it."""
    words = [0] * 163
    width, height = 15, 3
    values = {0: width, 1: height, 2: 95, 4: -(2**31), 5: 20, 6: 250, 13: 100, 17: 10000, 152: 10000, 153: 100,
              154: 5000, 155: 2300, 158: 0, 162: 100}
    for index, value in values.items():
        words[index] = value
    block = i32(*words)
    curve = i16(*[-400 + i for i in range(512)])
    frame = i16(*[100 + 7 * i for i in range(width * height)])
    # The first byte picks row 0 of the live stream's families (family M) and, with its bits, a
    # device header of 15 x 3; each chunk is a 16-bit length and its bytes.
    chunks = [b"", block, b"", b"", curve, frame, b""]
    return u8(46) + b"".join(run(chunk) for chunk in chunks)


def report_cache_own_margins_seed():
    """A report cache whose content page carries margins of its own (a template's page_setup),
    narrower than the document's, and an element across the content area they leave."""
    cache = (ROOT / "fuzz/app/corpus/report_caches/cover_and_page.ovc").read_bytes()
    records = []
    at = 0
    while at < len(cache):
        (length,) = struct.unpack(">I", cache[at : at + 4])
        records.append(cache[at + 4 : at + 4 + length])
        at += 4 + length
    assert at == len(cache)
    header = json.loads(records[0])
    margin = header["page_setup"]["horizon_margin"]
    page = json.loads(records[2])
    page["page_setup"] = {"horizon_margin": 20, "vertical_margin": 30}
    assert page["page_setup"]["horizon_margin"] < margin
    # Across the content area of the page's own margins, 21 .. 574: wider than the document's.
    page["report_elements"].append(
        {"ObjectType": "ReportElement", "element_id": "e", "element_type": "Text",
         "geometry": [21, 600, 553, 40], "text": "Edge to edge"}
    )
    records[2] = json.dumps(page, separators=(",", ":")).encode()
    return b"".join(struct.pack(">I", len(record)) + record for record in records)


def outputs():
    folders = {
        "fuzz/byte-reader-corpus": byte_reader_seeds(),
        "fuzz/contour/corpus": contoura_seeds(),
        "fuzz/fusion/corpus": fusiq_seeds(),
        "fuzz/imageanalysis/forms-corpus": forms_seeds(),
        "fuzz/modulemeasure/corpus": modulemeasure_seeds(),
        "fuzz/scalvo/corpus": scalvo_seeds(),
        "fuzz/seamora/corpus": seamora_seeds(),
        "fuzz/thermometry/y16-processor-corpus": y16_processor_seeds(),
        "fuzz/videodecoder/corpus/irvideo_packets": irvideo_packets_seeds(),
        "fuzz/videodecoder/corpus/mp4_index": mp4_index_seeds(),
        "fuzz/videorecorder/corpus/irvideo_delta": irvideo_delta_seeds(),
        "fuzz/videorecorder/corpus/irvideo_offset": irvideo_offset_seeds(),
        "fuzz/videorecorder/corpus/irvideo_pictures": irvideo_pictures_seeds(),
        "fuzz/videoanalysis/corpus/video_file_frames": video_file_frames_seeds(),
        "fuzz/videoanalysis/corpus/video_live_packets": video_live_packets_seeds(),
    }
    documents = documents_seeds()
    for target, seeds in documents.items():
        short = target[len("fuzz_") :]
        folder = "fuzz/videoanalysis/corpus/" if short.startswith("video_") else "fuzz/videorecorder/corpus/"
        folders[folder + short] = seeds
    for folder, seeds in folders.items():
        assert len(set(seeds.values())) == len(seeds), folder
    result = {}
    for folder, seeds in folders.items():
        for name, seed in seeds.items():
            result[f"{folder}/{name}"] = seed
    result["fuzz/livestream/corpus/measure_params/stored_humidity_lowest"] = measure_params_humidity_seed()
    result["fuzz/app/corpus/report_caches/page_with_own_margins.ovc"] = report_cache_own_margins_seed()
    for path, seed in result.items():
        assert 0 < len(seed) <= MAX_SEED_BYTES, (path, len(seed))
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only check that the committed seeds are current")
    arguments = parser.parse_args()
    return write_or_check(outputs(), arguments.check, "generate_fuzz_seeds.py")


if __name__ == "__main__":
    sys.exit(main())
