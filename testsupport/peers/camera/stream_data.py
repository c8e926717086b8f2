"""What the fake camera answers to the camera stream library's queries: a synthetic calibration
(one curve and its calibration set) and fixed values for the other queries. A scenario's
"message" replaces any of these whole; its "device_name", "width", "height", "fps",
"curve_values" and "transfer_type" adjust the defaults, and "content" replaces members of the
calibration set.

The curve: curve_values (default 8192) int16 values in tenths of a degree,
value[i] = -200 + i * 1700 // (curve_values - 1), sent as curve_values * 2 bytes, little-endian.
"""

import json
import os

CATALOGUE_FILE = os.path.join(os.path.dirname(__file__), "..", "..", "data", "model_catalogue.json")


def _default_device_name():
    with open(CATALOGUE_FILE, encoding="utf-8") as source:
        catalogue = json.load(source)
    live = catalogue.get("lists", {}).get("liveHttpModels")
    if live:
        return live[0]
    rows = catalogue["familyTables"]["thermometry"]
    return next(row["model"] for row in rows if row["family"] == "SeriesK")


DEFAULT_DEVICE_NAME = _default_device_name()
DEFAULT_DEVICE_TYPE = "XMP-T100"
CURVE_GEAR = 1
CURVE_LENS = 0
CURVE_RANGE = 0


def curve_values(count):
    return [-200 + i * 1700 // (count - 1) for i in range(count)]


def curve_bytes(values):
    data = []
    for value in values:
        value &= 0xFFFF
        data += [value & 0xFF, value >> 8]
    return data


def device_name(scenario):
    return scenario.get("device_name", DEFAULT_DEVICE_NAME)


def device_info(scenario):
    # The program reads "device_type", the stream library "device_name"; the camera sends both.
    return {"device_type": scenario.get("device_type", DEFAULT_DEVICE_TYPE), "device_name": device_name(scenario)}


def base_measure(scenario):
    count = scenario.get("curve_values", 8192)
    data = curve_bytes(curve_values(count))
    message = {
        "header": {"camera_name": device_name(scenario), "video_fps": scenario.get("fps", 25),
                   "video_width": scenario.get("width", 384), "video_height": scenario.get("height", 288)},
        "contents": [{
            "index": 0, "measure_gear": CURVE_GEAR, "camera_lens": CURVE_LENS,
            "measure_range": {"index": CURVE_RANGE, "max": 150, "min": -20},
            "k_f": 1000, "k_j": 11, "b_r": 12, "t_k": 13, "s_delta_y16": 14, "delta_y16": 15,
            "drift_cold_start_temp": 16, "shutter_cold_start_temp": 17,
            "distance": [{"id": i, "value": 100 + i} for i in range(9)],
            "emission": [{"id": i, "value": 200 + i} for i in range(6)],
            "k": [{"id": i, "value": 300 + i} for i in range(13)],
            "b": [{"id": i, "value": 400 + i} for i in range(2)],
        }],
        "measure_curves": [{"index": 0, "gear": CURVE_GEAR, "lens": CURVE_LENS, "tempRang": CURVE_RANGE,
                            "curve_length": len(data), "curve_data": data}],
    }
    message["contents"][0].update(scenario.get("content", {}))
    return message


def rtsp_config(scenario):
    channel = {"type": 0, "uri": "/streamid=3", "ip": "0.0.0.0", "port": "8554", "fps": 25,
               "transfer_type": scenario.get("transfer_type", 0)}
    return {"service": [{"channel_id": 1, "channel_info": [channel, dict(channel, type=1, uri="/visual")]}]}


GPS = {"gps_enable": 1, "latitude_ref": 0, "latitude_d": 48, "latitude_m": 8, "latitude_s": 12345,
       "longitude_ref": 1, "longitude_d": 11, "longitude_m": 34, "longitude_s": 56789,
       "altitude_ref": 0, "altitude": 519000}
PALETTE = {"palette_id": 3, "palette_flag": 0, "hue": 10, "brightness": 50, "saturability": 60}

# Query endpoint -> (scenario) -> its "message".
QUERIES = {
    "getDeviceInfo": device_info,
    "getBaseMeasureParam": base_measure,
    "getRtspConfigInfo": rtsp_config,
    "getGpsInfo": lambda scenario: dict(GPS),
    "getPaletteId": lambda scenario: dict(PALETTE),
    "getAtmosphericTransmittance": lambda scenario: {"atmosphericTransmittance": 95},
    "getOpticalTransmittance": lambda scenario: {"opticalTransmittance": 90},
    "getDistance": lambda scenario: {"distance": 20},
    "getEmission": lambda scenario: {"emission": 95, "index": 1},
    "getHumidity": lambda scenario: {"humidity": 60},
    "getReflectTemperature": lambda scenario: {"reflect_temp": 250},
}

COMMANDS = ["setAtmosphericTransmittance", "setDistance", "setEmission", "setFocus", "setHumidity",
            "setOpticalTransmittance", "setPaletteId", "setReflectTemperature", "setRtspServerEnable", "shutter"]
