"""The paths the fake camera answers: each with its signing rule and the "message" of a
successful reply. Later camera peers add their interfaces here (other signing variants, form
bodies, the stream library's commands)."""

from . import signing

DEFAULT_DEVICE_TYPE = "XMP-T100"


class Route:
    def __init__(self, name, rule, success_message):
        self.name = name
        self.rule = rule
        # (scenario) -> the "message" member of a successful reply, or None for none.
        self.success_message = success_message


ROUTES = {
    "/api/v1/measure/getDeviceInfo": Route(
        "getDeviceInfo", signing.PROGRAM_JSON,
        lambda scenario: {"device_type": scenario.get("device_type", DEFAULT_DEVICE_TYPE)}),
    "/api/v1/measure/setTaskList": Route("setTaskList", signing.PROGRAM_JSON, lambda scenario: None),
}
