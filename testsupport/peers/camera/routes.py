"""The paths the fake camera answers: each with its signing rule and the "message" of a
successful reply. A scenario's "message" replaces a route's message whole."""

from . import signing, stream_data

PREFIX = "/api/v1/measure/"


class Route:
    def __init__(self, name, rule, success_message):
        self.name = name
        self.rule = rule
        self._success_message = success_message

    def success_message(self, scenario):
        """The "message" member of a successful reply, or None for none."""
        if "message" in scenario:
            return scenario["message"]
        return self._success_message(scenario)


ROUTES = {
    # Both the program and the camera stream library ask for the device information.
    PREFIX + "getDeviceInfo": Route(
        "getDeviceInfo", signing.ByContentTypeRules(signing.PROGRAM_JSON, signing.STREAM_FORM), stream_data.device_info),
    PREFIX + "setTaskList": Route("setTaskList", signing.PROGRAM_JSON, lambda scenario: None),
}
for _name, _message in stream_data.QUERIES.items():
    ROUTES.setdefault(PREFIX + _name, Route(_name, signing.STREAM_FORM, _message))
for _name in stream_data.COMMANDS:
    ROUTES[PREFIX + _name] = Route(_name, signing.STREAM_FORM, lambda scenario: None)
